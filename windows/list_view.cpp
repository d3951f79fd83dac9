/*
 * Paints the parts of a list window: the rows of the page, the cursor bar, and the arrows and
 * search text on the bottom frame line. The functions keep no state and draw what the window and
 * the list say at that moment. The caller therefore removes the bar before it moves the cursor,
 * and draws again afterwards. Colours set here are not put back.
 */
#include "windows/list_view.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/text.h"
#include "windows/frame.h"
#include "windows/runs.h"

namespace windows {
namespace {

using namespace platform;

constexpr unsigned char up_arrow = 24;
constexpr unsigned char down_arrow = 25;

unsigned char bottom_line(const WindowRecord& window) {
    return box_chars(window.frame_style).bottom;
}

// A hidden arrow is overprinted with the frame line, which wipes an earlier one. In a very narrow
// window the column may reach the left corner or pass it, and nothing is printed.
void draw_arrow(const WindowRecord& window, int column, unsigned char arrow, bool shown) {
    if (column > window.left)
        print_cell(window.bottom, column, shown ? arrow : bottom_line(window));
}

/// How much of a search text fits between the corner and the two arrows.
int shown_length(const WindowRecord& window, int length) {
    // Two columns are kept for the arrows; the inner maximum stops a narrow window from giving a
    // negative length.
    return std::min(length, std::max(window.interior_columns() - 2, 0));
}

}  // namespace

void draw_list_rows(const WindowRecord& window, const WorkingList& list) {
    set_colours_from(window.interior_attribute);
    // item() does not check its number, so the page must lie wholly within the list.
    for (int row = 1; row <= list.visible; ++row) {
        const std::string& text = list.item(list.first + row - 1).text;
        print_at(window.top + row, window.left + 1,
                 fit_to_width(' ' + text, window.interior_columns()));
    }
}

// With top 5, first item 4 and cursor 6, the bar is in row 5 + 6 - 4 + 1 = 8, the third of the
// page.
void paint_cursor_row(const WindowRecord& window, const WorkingList& list, Attribute attribute) {
    paint_attribute_run(window.top + list.cursor - list.first + 1, window.left + 1,
                        window.interior_columns(), attribute);
}

void highlight_list_row(const WindowRecord& window, const WorkingList& list, Attribute highlight) {
    paint_cursor_row(window, list, highlight);
    set_colours_from(window.frame_attribute);
    draw_arrow(window, window.right - 2, up_arrow, list.first > 1);
    draw_arrow(window, window.right - 1, down_arrow, list.first < list.first_of_last_page());
}

void show_search_text(const WindowRecord& window, std::string_view text) {
    const int length = static_cast<int>(text.size());
    set_colours_from(window.frame_attribute);
    // With 20 interior columns 18 characters fit, so a text of 21 is shown from its fourth on.
    print_at(window.bottom, window.left + 1, text.substr(length - shown_length(window, length)));
}

// `count` is the full length of the text; shown_length cuts it just as show_search_text did, so
// the arrows are spared. A count of 0 prints nothing.
void clear_search_text(const WindowRecord& window, int count) {
    set_colours_from(window.frame_attribute);
    print_across(window.bottom, window.left + 1, window.left + shown_length(window, count),
                 bottom_line(window));
}

}  // namespace windows
