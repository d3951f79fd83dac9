/*
 * Works the screen that the machine holds: modes, colours, the cursor, printing and raw text
 * memory. Changes go through edit_screen and plain queries mostly through screen. Printing comes
 * down to print_text, which writes at the shared cursor and moves to the next row as needed. Rows
 * and columns count from 1, and arguments out of range throw a RunError. Text output ends with a
 * check for a break, so a long run of printing can be interrupted.
 */
#include "platform/console.h"

#include <algorithm>
#include <span>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/print_line.h"
#include "platform/text.h"

namespace platform {
namespace {

// The raw memory functions treat the cells as plain bytes, so their size has to match the limit
// used in the range checks.
static_assert(sizeof(host::Page::cells) == text_memory_size);

// The default for place is evaluated at the call, so the error carries the line of the calling
// check and not a line in here.
void require_range(long value, long low, long high, const char* what,
                   int place = __builtin_LINE()) {
    if (value < low || value > high)
        throw RunError(ErrorCode::IllegalArgument,
                       std::string(what) + ' ' + std::to_string(value) + " is out of range", place);
}

void require_on_screen(int row, int column) {
    require_range(row, 1, host::screen_rows, "row");
    require_range(column, 1, host::screen_columns, "column");
}

void require_in_text_memory(int offset, long count) {
    require_range(offset, 0, text_memory_size, "text-cell offset");
    // The offset is checked first, so this limit cannot be negative. Offset 4000 passes only with
    // a count of 0.
    require_range(count, 0, text_memory_size - offset, "text-cell count");
}

void start_next_row(Screen& screen) {
    // On the bottom row the contents move up and the cursor keeps its row.
    if (screen.cursor.row == host::screen_rows)
        screen.scroll_up();
    else
        ++screen.cursor.row;
    screen.cursor.column = 1;
}

}  // namespace

void set_screen_mode(int mode, std::optional<int> active_page, std::optional<int> visible_page) {
    if (mode != text_mode && mode != graphics_mode)
        throw RunError(ErrorCode::IllegalArgument,
                       "there is no screen mode " + std::to_string(mode));
    // A page that is not given counts as 0 here and so passes. The checks come before any change,
    // so a refused call leaves the screen as it was.
    require_range(active_page.value_or(0), 0, 1, "page");
    require_range(visible_page.value_or(0), 0, 1, "page");

    Screen& screen = machine().edit_screen();
    if (screen.graphics != (mode == graphics_mode)) screen.change_mode(mode == graphics_mode);
    screen.active_page = active_page.value_or(screen.active_page);
    screen.visible_page = visible_page.value_or(screen.visible_page);
}

void set_colours(int foreground, std::optional<int> background) {
    Screen& screen = machine().edit_screen();
    if (screen.graphics) {
        require_range(background.value_or(0), 0, 63, "background colour");
        // In the graphics mode the foreground is cut to four bits instead of being checked, so 17
        // gives 1.
        screen.attribute = foreground & 15;
        screen.backdrop = background.value_or(screen.backdrop);
        return;
    }
    require_range(foreground, 0, 31, "foreground colour");
    require_range(background.value_or(0), 0, 15, "background colour");
    // The shift brings down the blink bit along with the old background, and the mask removes it.
    // The mask also turns a background of 9 into 1.
    const int behind = background.value_or(screen.attribute >> 4) & 7;
    // The low four bits hold the foreground, the next three the background and the top one
    // blinking. Foreground 30 on background 1 gives 14 + 16 + 128 = 158.
    screen.attribute = (foreground & 15) + 16 * behind + (foreground >= 16 ? 128 : 0);
}

void set_colours(Colour foreground, Colour background) {
    set_colours(static_cast<int>(foreground), static_cast<int>(background));
}

std::uint8_t current_attribute() {
    return machine().screen().attribute;
}

void clear_screen() {
    Screen& screen = machine().edit_screen();
    if (screen.graphics) {
        screen.fill_view_port(0);
        screen.centre_pen();
    } else {
        // In the text mode every cell becomes a space in the current attribute, so the new
        // background fills the screen.
        screen.text_page.cells.fill({' ', screen.attribute});
    }
    screen.cursor = {1, 1};
}

void move_cursor(int row, int column) {
    require_on_screen(row, column);
    machine().edit_screen().cursor = {row, column};
}

Position cursor_position() {
    const Position cursor = machine().screen().cursor;
    // After the last cell of a row is printed, the cursor waits one column beyond it. That place
    // is reported as the last column, which move_cursor accepts.
    return {cursor.row, std::min(cursor.column, line_width)};
}

void show_cursor(bool visible) {
    machine().edit_screen().cursor_look.visible = visible;
}

void set_cursor_shape(int first_line, int last_line) {
    require_range(first_line, 0, host::cell_height, "scan line");
    require_range(last_line, 0, host::cell_height, "scan line");
    host::Cursor& look = machine().edit_screen().cursor_look;
    look.first_line = std::min(first_line, host::cell_height - 1);
    look.last_line = std::min(last_line, host::cell_height - 1);
}

void print_text(std::string_view text) {
    Screen& screen = machine().edit_screen();
    // Decided once for the item as a whole, before its first character. An item that is still too
    // long is broken up in the loop below.
    if (needs_new_line(screen.cursor.column, text.size())) start_next_row(screen);
    for (const char character : text) {
        // The row ends only when more follows, so that the last cell can be printed without a
        // scroll.
        if (screen.cursor.column > line_width) start_next_row(screen);
        screen.put_character(character);
    }
    machine().check_break();
}

void next_print_zone() {
    const int count = blanks_to_next_zone(machine().screen().cursor.column);
    // No blanks left means that there is no further zone in this row, so the next one starts on a
    // new line.
    if (count == 0)
        end_print_line();
    else
        print_text(blanks(count));
}

void end_print_line() {
    start_next_row(machine().edit_screen());
    machine().check_break();
}

void print_at(int row, int column, std::string_view text) {
    // A bad place throws here, before anything is printed.
    move_cursor(row, column);
    print_text(text);
}

void print_at(Position place, std::string_view text) {
    print_at(place.row, place.column, text);
}

void print_within_row(int row, int column, std::string_view text) {
    print_at(row, column, text.substr(0, columns_from(column)));
}

void print_blanks(int row, int column, int count) {
    print_at(row, column, blanks(count));
}

void print_line(std::string_view text) {
    print_text(text);
    end_print_line();
}

std::uint8_t character_at(int row, int column) {
    require_on_screen(row, column);
    return machine().edit_screen().page().cell(row - 1, column - 1).character;
}

std::string read_text_cells(int offset, int count) {
    require_in_text_memory(offset, count);
    // Each cell gives its character byte and then its attribute byte. Row 2, column 3 starts at
    // 160 + 4 = 164, with its attribute at 165.
    const auto memory = std::as_bytes(std::span(machine().screen().text_page.cells));
    return {reinterpret_cast<const char*>(memory.data()) + offset, static_cast<std::size_t>(count)};
}

void write_text_cells(int offset, std::string_view bytes) {
    // Checked before the copy, which has no bound of its own at the end of the memory.
    require_in_text_memory(offset, std::ssize(bytes));
    const auto memory = std::as_writable_bytes(std::span(machine().edit_screen().text_page.cells));
    std::ranges::copy(std::as_bytes(std::span(bytes)), memory.begin() + offset);
}

bool display_is_colour() {
    return true;
}

}  // namespace platform
