#pragma once

#include "calcmain/microwave_link.h"
#include "kit/screen_settings.h"

namespace calcmain {

/// The outage of a link over this path, with a drawn gain, climate, terrain and diversity.
void demonstrate_outage(const kit::ColorConfigFile& settings, const LinkPath& path);

/// Above 20 percent the estimate means nothing, and a warning takes its place.
void show_outage(kit::ScreenMode mode, float percent);

}  // namespace calcmain
