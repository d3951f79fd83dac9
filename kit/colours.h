#pragma once

#include "kit/screen_settings.h"

/// The suite's two text colours. A mode without colours leaves the current ones alone; without a
/// mode they are always set.
namespace kit {

/// Yellow on black.
void use_normal_colours(ScreenMode mode = full_graphics);

/// Bright white on black: titles, results and the marked item of a menu.
void use_bright_colours(ScreenMode mode = full_graphics);

}  // namespace kit
