#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/number_text.h"

/// The 80 by 25 screen: modes, colours, the cursor and printing.
namespace platform {

inline constexpr int text_mode = 0;
inline constexpr int graphics_mode = 9;

/// A change of mode clears both pages and resets the cursor, the colours and the view port.
/// Naming the mode in force only sets the pages that are given. Any other mode is error 5.
void set_screen_mode(int mode, std::optional<int> active_page = {},
                     std::optional<int> visible_page = {});

/// In the text mode a foreground of 16 to 31 blinks. In the graphics mode the background, 0 to 63,
/// is the shade in which black is shown over the whole screen.
void set_colours(int foreground, std::optional<int> background = {});
void set_colours(Colour foreground, Colour background);
/// The text attribute of the current colours.
std::uint8_t current_attribute();

/// In the graphics mode only the view port is cleared. The cursor goes to the top left corner.
void clear_screen();

/// Error 5 outside the screen.
void move_cursor(int row, int column);
Position cursor_position();
/// The cursor is hidden when a program starts.
void show_cursor(bool visible);
/// The scan lines, 0 to 13, that the cursor covers; 14 counts as 13.
void set_cursor_shape(int first_line, int last_line);

/// Prints one item at the cursor, on the next row if it does not fit this one. Every byte shows
/// as its glyph.
void print_text(std::string_view text);
template <typename Number>
void print_number(Number value) {
    print_text(plain_number(value));
}
void next_print_zone();
/// On the bottom row the screen scrolls.
void end_print_line();

void print_at(int row, int column, std::string_view text);
void print_at(Position place, std::string_view text);
/// Leaves out what does not fit in the row, where print_at would go on to the next.
void print_within_row(int row, int column, std::string_view text);
void print_blanks(int row, int column, int count);
/// Prints the text at the cursor and ends the line.
void print_line(std::string_view text);

std::uint8_t character_at(int row, int column);

/// The text-cell memory: a character and an attribute byte for each cell, row after row. It is
/// the picture only in the text mode. Reaching outside it is error 5.
inline constexpr int text_memory_size = 4000;
constexpr int text_cell_offset(int row, int column) {
    return (row - 1) * 160 + (column - 1) * 2;
}
std::string read_text_cells(int offset, int count);
void write_text_cells(int offset, std::string_view bytes);

bool display_is_colour();

}  // namespace platform
