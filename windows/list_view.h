#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "windows/window_record.h"

/// What the list browser draws: the rows, the cursor bar and the bottom frame line, which holds the
/// search text on the left and the two arrows on the right.
namespace windows {

struct ListItem {
    std::string text;
    int tag;  ///< its number in the caller's list
};

/// Items, numbered from 1, and the page of them that a window shows.
struct WorkingList {
    std::vector<ListItem> items;
    int visible;    ///< rows on a page
    int first = 1;  ///< the item in the first row
    int cursor = 1;

    int count() const { return static_cast<int>(items.size()); }
    const ListItem& item(int number) const { return items[number - 1]; }
    int first_of_last_page() const { return count() - visible + 1; }
};

/// Every row of the page: a blank and the item, cut to the window.
void draw_list_rows(const WindowRecord& window, const WorkingList& list);

void paint_cursor_row(const WindowRecord& window, const WorkingList& list, Attribute attribute);

/// The cursor bar, and the arrows that tell of items above and below the page.
void highlight_list_row(const WindowRecord& window, const WorkingList& list, Attribute highlight);

/// Of a text that would run into the arrows, only the end is shown.
void show_search_text(const WindowRecord& window, std::string_view text);

/// Draws the frame line again where a search text of that length stood.
void clear_search_text(const WindowRecord& window, int count);

}  // namespace windows
