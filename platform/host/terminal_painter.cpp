/*
 * Turns a frame into the escape sequences that update a terminal, sending just the cells that
 * differ from the remembered ones. Position and style are tracked as well, so neighbouring changes
 * in one style need no further sequences. The returned bytes must reach the terminal in order,
 * because the next paint builds on them.
 */
#include "platform/host/terminal_painter.h"

#include <algorithm>

#include "platform/host/cell_art.h"
#include "platform/host/charset.h"

namespace platform::host {
namespace {

constexpr int cube_black = 16;
constexpr std::string_view hide_cursor = "\x1B[?25l";

// Each component of the shade must be 0 to 3, as it indexes the levels. Red 3 without green or
// blue gives 16 + 36 * 5 = 196.
int cube_colour(Shade shade) {
    constexpr int levels[] = {0, 1, 3, 5};
    return cube_black + 36 * levels[shade.red] + 6 * levels[shade.green] + levels[shade.blue];
}

std::string move_to(int row, int column) {
    return "\x1B[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

std::string show_cursor(const Cursor& cursor, int top, int left) {
    if (!cursor.visible) return "";
    const bool is_block = cursor.last_line - cursor.first_line >= cell_height / 2;
    return move_to(cursor.row - top, cursor.column - left) + (is_block ? "\x1B[1 q" : "\x1B[3 q") +
           "\x1B[?25h";
}

}  // namespace

TerminalPainter::TerminalPainter(int rows, int columns)
    : rows_(std::min(rows, screen_rows)), columns_(std::min(columns, screen_columns)) {}

std::string TerminalPainter::paint(const Frame& frame) {
    std::string bytes;
    if (shown_.empty()) {
        bytes = "\x1B[0;48;5;16m\x1B[2J";
        // Zeroed cells have colour 0, while cube colours start at 16.
        shown_.resize(rows_ * columns_);  // no cell equals these, so all are sent
    }

    // Scrolls just far enough to show the cursor: with 20 rows and the cursor on row 22, top is 3
    // and the cursor lands on the last row.
    const int top = std::max(frame.cursor.row + 1 - rows_, 0);
    const int left = std::max(frame.cursor.column + 1 - columns_, 0);
    const CellArt art = to_cell_art(frame.page);
    // Showing the cursor may have moved the terminal's position, so the first changed cell needs a
    // move.
    next_index_ = -1;
    for (int index = 0; index < rows_ * columns_; ++index) {
        const ArtCell& cell =
            art[(top + index / columns_) * screen_columns + left + index % columns_];
        const Style style{cube_colour(frame.shade_of(cell.foreground)),
                          cube_colour(frame.shade_of(cell.background)), cell.blinks};
        put(bytes, index, {cell.glyph, style});
    }

    const std::string cursor_bytes = show_cursor(frame.cursor, top, left);
    if (bytes.empty() && cursor_bytes == cursor_bytes_) return "";
    cursor_bytes_ = cursor_bytes;
    return std::string(hide_cursor) + bytes + cursor_bytes;
}

void TerminalPainter::put(std::string& bytes, int index, const ShownCell& cell) {
    if (shown_[index] == cell) return;
    shown_[index] = cell;
    // A new row gets a move even after its neighbour, so nothing depends on wrapping.
    if (index != next_index_ || index % columns_ == 0)
        bytes += move_to(index / columns_, index % columns_);
    next_index_ = index + 1;
    if (style_ != cell.style) {
        bytes += "\x1B[0;38;5;" + std::to_string(cell.style.foreground) + ";48;5;" +
                 std::to_string(cell.style.background) + (cell.style.blinks ? ";5m" : "m");
        style_ = cell.style;
    }
    append_utf8(bytes, cell.glyph);
}

}  // namespace platform::host
