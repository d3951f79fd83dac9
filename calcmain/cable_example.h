#pragma once

#include "kit/screen_settings.h"

namespace calcmain {

/// Selects the metric cable for a drawn layout and current. An error of the cable table passes
/// the tour's error point: no later lap could do better.
void demonstrate_cable_selection(kit::ScreenMode mode);

}  // namespace calcmain
