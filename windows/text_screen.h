#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windows/attributes.h"

/// The text-cell memory, which is the picture on the display only in the text mode.
namespace windows {

/// All 4000 bytes: a character and an attribute for each cell, row after row.
std::string save_screen();

/// A longer text is cut to the screen; a shorter one restores only its own length.
void restore_screen(std::string_view saved);

/// Fills a rectangle, its edges included, with blanks.
void clear_window_area(int top, int left, int bottom, int right, Attribute attribute);

/// The segment number under which a colour or a monochrome display keeps its text cells.
std::uint16_t text_screen_segment();

}  // namespace windows
