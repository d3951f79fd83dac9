#pragma once

#include "kit/screen_settings.h"

namespace powercalc {

/// The DC menu and its six calculations, until the user goes back to the power menu.
void run_dc_calculator(kit::ScreenMode mode);

}  // namespace powercalc
