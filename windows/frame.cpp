/*
 * Draws the frame of a window, its close box and its title. draw_window_box saves the colours,
 * prints the lines in the characters of the frame style, lays the close box and then the title
 * over them, and puts the colours back. The inner functions leave the colours changed and count on
 * that. Title positions are told apart by comparing enumerators, so their order matters: those on
 * top first, then those at the bottom, then the sides.
 */
#include "windows/frame.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/console.h"
#include "windows/runs.h"

namespace windows {
namespace {

using namespace platform;

// The index is the style number. Each row follows the member order of BoxChars: both left corners,
// both right corners, left, right, top, bottom. Row 0 also serves as the fallback in box_chars.
constexpr std::array<BoxChars, 20> frame_styles{{
    {32, 32, 32, 32, 32, 32, 32, 32},          // blanks
    {218, 192, 191, 217, 179, 179, 196, 196},  // single
    {201, 200, 187, 188, 186, 186, 205, 205},  // double
    {214, 211, 183, 189, 186, 186, 196, 196},  // double sides
    {213, 212, 184, 190, 179, 179, 205, 205},  // double top and bottom
    {214, 211, 191, 217, 186, 179, 196, 196},  // single, but for the left side
    {218, 192, 183, 189, 179, 186, 196, 196},  // ... the right side
    {213, 192, 184, 217, 179, 179, 205, 196},  // ... the top
    {218, 212, 191, 190, 179, 179, 196, 205},  // ... the bottom
    {213, 212, 187, 188, 179, 186, 205, 205},  // double, but for the left side
    {201, 200, 184, 190, 186, 179, 205, 205},  // ... the right side
    {214, 200, 183, 188, 186, 186, 196, 205},  // ... the top
    {201, 211, 187, 189, 186, 186, 205, 196},  // ... the bottom
    {219, 219, 219, 219, 219, 219, 219, 219},  // full blocks
    {220, 223, 220, 223, 221, 222, 220, 223},  // half blocks
    {220, 223, 220, 223, 219, 219, 220, 223},  // half blocks with full sides
    {32, 32, 32, 32, 32, 32, 196, 196},        // only a single top and bottom
    {179, 179, 179, 179, 179, 179, 32, 32},    // only single sides
    {32, 32, 32, 32, 32, 32, 205, 205},        // only a double top and bottom
    {186, 186, 186, 186, 186, 186, 32, 32},    // only double sides
}};

// Four characters, each escape being a single one. The width is taken from the text, so the title
// keeps clear of a changed box as well.
constexpr std::string_view close_box = "[\xFE]\xC4";
constexpr int close_box_width = close_box.size();

// The runs leave out the corners, which are printed singly. Where there is nothing between two
// corners, the run prints nothing.
void draw_frame_lines(const WindowRecord& window) {
    const BoxChars chars = box_chars(window.frame_style);
    print_cell(window.top, window.left, chars.top_left);
    print_across(window.top, window.left + 1, window.right - 1, chars.top);
    print_cell(window.top, window.right, chars.top_right);
    print_down(window.right, window.top + 1, window.bottom - 1, chars.right);
    print_cell(window.bottom, window.right, chars.bottom_right);
    print_across(window.bottom, window.left + 1, window.right - 1, chars.bottom);
    print_cell(window.bottom, window.left, chars.bottom_left);
    print_down(window.left, window.top + 1, window.bottom - 1, chars.left);
}

// `length` counts the blanks round the title too. On the right the text ends just before the
// corner. In the middle, left 10, right 40 and length 9 give 10 + (31 - 9) / 2 = 21, with 11
// columns free on either side.
int title_column(const WindowRecord& window, int length) {
    switch (window.title_position) {
        case TitlePosition::TopLeft:
            return window.left + 1 + (window.close_box ? close_box_width : 0);
        case TitlePosition::BottomLeft: return window.left + 1;
        case TitlePosition::TopRight:
        case TitlePosition::BottomRight: return window.right - length;
        default: return window.left + (window.right - window.left + 1 - length) / 2;
    }
}

void print_title_across(const WindowRecord& window, std::string_view title) {
    const bool on_top = window.title_position <= TitlePosition::TopRight;
    // Two columns go to the blanks round the title, and two stay frame line.
    const int room =
        window.interior_columns() - 4 - (on_top && window.close_box ? close_box_width : 0);
    // A negative room would turn into a huge unsigned count in substr, and the title would not be
    // cut at all. With 20 interior columns and a close box on top, the room is 20 - 4 - 4 = 12
    // letters.
    if (room < 0) return;
    const std::string text = ' ' + std::string(title.substr(0, room)) + ' ';
    print_at(on_top ? window.top : window.bottom,
             title_column(window, static_cast<int>(text.size())), text);
}

// One letter to a row, centred between the corners and cut at the end if too long. With 10
// interior rows, 4 letters begin 3 rows below the first of them.
void print_title_down(const WindowRecord& window, std::string_view title) {
    const int column =
        window.title_position == TitlePosition::LeftSide ? window.left : window.right;
    const int length = std::min(static_cast<int>(title.size()), window.interior_rows());
    const int first_row = window.top + 1 + (window.interior_rows() - length) / 2;
    for (int letter = 0; letter < length; ++letter)
        print_cell(first_row + letter, column, title[letter]);
}

void draw_title(const WindowRecord& window, std::string_view title) {
    if (window.title_position == TitlePosition::None) return;
    set_colours_from(window.title_attribute);
    // The positions before LeftSide belong to the top and bottom lines; a new enumerator must go
    // on the proper side of it.
    if (window.title_position < TitlePosition::LeftSide)
        print_title_across(window, title);
    else
        print_title_down(window, title);
}

}  // namespace

// A style outside the table, such as -1 or 20, gets row 0 instead of an access out of bounds.
BoxChars box_chars(int style) {
    return frame_styles[style >= 0 && style < std::ssize(frame_styles) ? style : 0];
}

void draw_window_box(const WindowRecord& window, std::string_view title) {
    // Without a frame there is no line to hold a close box or a title, so they are left out as
    // well.
    if (window.frame_style == no_frame) return;
    const Attribute previous = current_attribute();
    set_colours_from(window.frame_attribute);
    draw_frame_lines(window);
    // Has to follow the lines, since it overwrites the start of the top one.
    if (window.close_box) print_at(window.top, window.left + 1, close_box);
    draw_title(window, title);
    set_colours_from(previous);
}

}  // namespace windows
