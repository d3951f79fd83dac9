#pragma once

namespace mathcalc {

/// The menu of the four number-base conversions, until its last item is chosen.
void run_conversions();

}  // namespace mathcalc
