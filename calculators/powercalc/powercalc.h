#pragma once

namespace powercalc {

/// The cable and power calculators, from start-up until the user leaves them.
void run();

}  // namespace powercalc
