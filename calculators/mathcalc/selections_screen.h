#pragma once

namespace mathcalc {

/// The calculator of combinations and permutations.
void run_selections();

}  // namespace mathcalc
