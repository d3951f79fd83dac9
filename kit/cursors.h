#pragma once

/// One key applied to a cursor. Esc throws Restart.
namespace kit {

struct MenuStep {
    int cursor;
    int result;  ///< the cursor, or one more than the item count after Enter
};

/// Up and Down move among the items 1 to item_count and wrap at both ends.
MenuStep step_menu(int item_count, int cursor);

/// A list seen through a window; every member but `done` is an item number.
struct ScrollList {
    int first;
    int last;
    int top;
    int bottom;
    int cursor;
    bool done = false;  ///< the last key was Enter
};

/// Up and Down move without wrapping; the window follows when the cursor leaves it.
ScrollList step_scroll_list(ScrollList list);

}  // namespace kit
