#pragma once

namespace mathcalc {

/// The menu of the three percentile calculators, until its last item is chosen.
void run_normal_distributions();

}  // namespace mathcalc
