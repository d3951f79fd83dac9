/*
 * Turns one key press into a new cursor state, leaving all drawing and looping to the caller. Both
 * functions wait for the key themselves and throw on Esc before they change anything.
 */
#include "kit/cursors.h"

#include "kit/read_key.h"

namespace kit {

namespace keys = platform::keys;

MenuStep step_menu(int item_count, int cursor) {
    const int key = read_key();
    restart_on_escape(key);
    // A cursor outside the items stays where it is, though Enter still works.
    if (cursor >= 1 && cursor <= item_count) {
        if (key == keys::up.code) cursor = cursor == 1 ? item_count : cursor - 1;
        if (key == keys::down.code) cursor = cursor == item_count ? 1 : cursor + 1;
    }
    // With 3 items, Enter gives 4, which no item number can equal.
    return {cursor, key == keys::enter.code ? item_count + 1 : cursor};
}

ScrollList step_scroll_list(ScrollList list) {
    const int key = read_key();
    restart_on_escape(key);
    int scroll = 0;
    if (key == keys::up.code) {
        if (list.cursor > list.first) --list.cursor;
        if (list.cursor < list.top) scroll = -1;
    } else if (key == keys::down.code) {
        if (list.cursor < list.last) ++list.cursor;
        // With a window of 1 to 10, Down on item 10 moves the cursor to 11 and the window to 2 to
        // 11.
        if (list.cursor > list.bottom) scroll = 1;
    }
    list.top += scroll;
    list.bottom += scroll;
    list.done = key == keys::enter.code;
    return list;
}

}  // namespace kit
