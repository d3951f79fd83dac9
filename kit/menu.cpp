/*
 * Draws a menu and moves its mark with the keys until Enter. run_menu draws the first pass, then
 * lets step_menu read a key and redraws for the new cursor in one of two ways. The cursor counts
 * from 1 and must name an existing item, so a menu needs at least one.
 */
#include "kit/menu.h"

#include "kit/colours.h"
#include "kit/cursors.h"
#include "kit/labels.h"
#include "platform/console.h"

namespace kit {
namespace {

void print_plain(const MenuItem& item) {
    platform::print_at(item.row, item.column, item.text);
}

void print_marked(ScreenMode mode, const MenuItem& item) {
    print_bright(mode, item.row, item.marked_column.value_or(item.column), item.marked_text);
}

}  // namespace

void draw_menu(ScreenMode mode, const Menu& menu, int cursor) {
    if (menu.before_items) menu.before_items();
    // Set after before_items, which may have left other colours in force.
    use_normal_colours(mode);
    for (const MenuItem& item : menu.items)
        print_plain(item);
    print_marked(mode, menu.items[cursor - 1]);
    if (menu.after_items) menu.after_items(cursor);
}

void move_menu_mark(ScreenMode mode, const Menu& menu, int from, int to) {
    if (menu.before_items) menu.before_items();
    // print_marked ends in the normal colours, which the plain item printed next relies on.
    print_marked(mode, menu.items[to - 1]);
    print_plain(menu.items[from - 1]);
    if (menu.after_items) menu.after_items(to);
}

int run_menu(ScreenMode mode, const Menu& menu) {
    const int count = static_cast<int>(menu.items.size());
    int cursor = menu.default_item.value_or(count);
    draw_menu(mode, menu, cursor);
    while (true) {
        const MenuStep step = step_menu(count, cursor);
        // step_menu gives count + 1 only for Enter, so the cursor is the choice.
        if (step.result > count) return cursor;
        if (menu.redraw == MenuRedraw::AllItems)
            draw_menu(mode, menu, step.cursor);
        else
            move_menu_mark(mode, menu, cursor, step.cursor);
        // Updated after the redraw, because move_menu_mark needs the old position as well as the
        // new one.
        cursor = step.cursor;
    }
}

}  // namespace kit
