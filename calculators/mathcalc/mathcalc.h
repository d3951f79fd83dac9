#pragma once

namespace mathcalc {

/// The main menu of the mathematical calculators, to which Esc returns from anywhere.
void run();

}  // namespace mathcalc
