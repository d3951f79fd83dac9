#pragma once

#include "calculators/powercalc/formulas.h"
#include "calculators/powercalc/power_defaults.h"
#include "kit/choosers.h"

/// The screens behind the AC menu. Each repeats until the user leaves it, and gives the way out.
namespace powercalc {

kit::ExitChoice current_from_power(kit::ScreenMode mode, const SupplyDefaults& supply,
                                   Connection connection);

kit::ExitChoice current_from_volt_amps(kit::ScreenMode mode, const SupplyDefaults& supply,
                                       Connection connection);

kit::ExitChoice power_factor_correction(kit::ScreenMode mode);

}  // namespace powercalc
