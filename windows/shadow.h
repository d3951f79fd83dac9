#pragma once

#include "windows/window_record.h"

namespace windows {

/// How far a shadow lies below and to the right of its window.
struct ShadowOffset {
    int rows;
    int columns;
};

/// Error 5 for a number that is no style.
ShadowOffset shadow_offset(ShadowStyle style);

/// The colours stay as they were.
void draw_window_shadow(const WindowRecord& window);

}  // namespace windows
