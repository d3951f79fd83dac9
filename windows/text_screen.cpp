/*
 * Moves text cells, two bytes each, between strings and the text memory, and blanks rectangles
 * there.
 */
#include "windows/text_screen.h"

#include "platform/console.h"

namespace windows {

using namespace platform;

std::string save_screen() {
    return read_text_cells(0, text_memory_size);
}

void restore_screen(std::string_view saved) {
    write_text_cells(0, saved.substr(0, text_memory_size));
}

void clear_window_area(int top, int left, int bottom, int right, Attribute attribute) {
    std::string blank_row;
    // Both edges count: columns 5 to 7 give six bytes, and right below left gives none.
    for (int column = left; column <= right; ++column)
        blank_row += {' ', static_cast<char>(attribute)};
    for (int row = top; row <= bottom; ++row)
        write_text_cells(text_cell_offset(row, left), blank_row);
}

std::uint16_t text_screen_segment() {
    return display_is_colour() ? 0xB800 : 0xB000;
}

}  // namespace windows
