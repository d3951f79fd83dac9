#pragma once

#include <string_view>

#include "windows/window_record.h"

namespace windows {

struct BoxChars {
    unsigned char top_left;
    unsigned char bottom_left;
    unsigned char top_right;
    unsigned char bottom_right;
    unsigned char left;
    unsigned char right;
    unsigned char top;
    unsigned char bottom;
};

/// The characters of the frame styles 1 to 19; any other style is made of blanks.
BoxChars box_chars(int style);

/// The frame, the close box and the title, which is cut to fit. The colours stay as they were.
void draw_window_box(const WindowRecord& window, std::string_view title);

}  // namespace windows
