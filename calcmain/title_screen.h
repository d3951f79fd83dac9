#pragma once

#include "kit/screen_settings.h"

namespace calcmain {

/// Shows the title for two seconds and clears the screen.
void show_title_screen(kit::ScreenMode mode);

}  // namespace calcmain
