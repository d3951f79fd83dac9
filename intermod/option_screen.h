#pragma once

#include "intermod/study_settings.h"

namespace intermod {

void draw_title(kit::ScreenMode mode);

/// Changes the settings by function keys until Enter, and leaves the screen in the text mode. Esc
/// ends the program.
StudySettings run_option_screen(StudySettings settings);

}  // namespace intermod
