#pragma once

namespace mathcalc {

/// The menu of the five triangle cases, until its last item is chosen.
void run_triangles();

}  // namespace mathcalc
