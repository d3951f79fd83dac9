#pragma once

#include "calculators/powercalc/power_defaults.h"
#include "kit/screen_settings.h"

namespace powercalc {

/// The AC menu and its calculations, until the user goes back to the power menu. `saved` is kept
/// equal to what "ELECDATA" holds, also when Esc is the way out.
void run_ac_calculator(kit::ScreenMode mode, SupplyDefaults& saved);

}  // namespace powercalc
