#pragma once

#include "windows/attributes.h"

/// A track with a thumb that shows where item `current` stands among `total`. The page in view
/// (`first`, `last`) and the flag make no difference to it. The colours stay as they were.
namespace windows {

void draw_vertical_scroll_bar(int column, int top, int bottom, int first, int last, int current,
                              int total, bool flag, Attribute track, Attribute thumb);

void draw_horizontal_scroll_bar(int row, int left, int right, int first, int last, int current,
                                int total, bool flag, Attribute track, Attribute thumb);

}  // namespace windows
