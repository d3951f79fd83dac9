#pragma once

#include "calculators/powercalc/power_defaults.h"
#include "kit/screen_settings.h"

/// The DEFAULT VALUES panel beside the AC menu.
namespace powercalc {

void show_defaults_panel(kit::ScreenMode mode, const SupplyDefaults& supply);

/// Lets the user change the values, and gives them at NO MORE CHANGES. Esc throws Restart, and the
/// changes go with it.
SupplyDefaults edit_defaults_panel(kit::ScreenMode mode, SupplyDefaults supply);

}  // namespace powercalc
