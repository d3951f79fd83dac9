#pragma once

#include "calcmain/microwave_link.h"
#include "kit/screen_settings.h"

namespace calcmain {

/// Line of sight and free-space loss of a drawn path, which is returned for its outage.
LinkPath demonstrate_path_loss(kit::ScreenMode mode);

/// Accepts 0.1 to 1000000 MHz, and complains of anything else.
bool check_link_frequency(float frequency_mhz);

}  // namespace calcmain
