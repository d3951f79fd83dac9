/*
 * Runs two small menus on top of run_menu and turns the item number it gives into an enum value.
 * That cast works because both enums start at 1 and list their values in the order of the items.
 * Esc leaves either function by an exception, so the cleanup after run_menu is then skipped.
 */
#include "kit/choosers.h"

#include <string>

#include "kit/colours.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/console.h"

namespace kit {
namespace {

using namespace platform;

constexpr Rect exit_box{425, 255, 635, 345};
constexpr MenuItem exit_items[] = {
    {21, 57, "      MAIN MENU      ", "    * MAIN MENU      "},
    {22, 57, "      SUB  MENU      ", "    * SUB  MENU      "},
    {23, 57, "  MORE CALCULATIONS  ", "* MORE CALCULATIONS  "},
};

}  // namespace

ExitChoice choose_exit_menu(ScreenMode mode) {
    draw_triple_frame(mode, exit_box);
    const int choice = run_menu(mode, {.items = exit_items});
    clear_area(mode, exit_box);
    // clear_area does nothing in a mode without graphics, so the texts are also blanked one by
    // one: 22 columns from 56 cover the 21 characters that start at 57.
    for (const MenuItem& item : exit_items)
        print_blanks(item.row, 56, 22);
    return static_cast<ExitChoice>(choice);
}

Choice choose_one_of_two(int row, int column, std::string_view first, std::string_view second,
                         ScreenMode mode) {
    // MenuItem only views its texts, so these arrays must own the joined strings until run_menu
    // returns.
    const std::string plain[] = {"   " + std::string(first), "   " + std::string(second)};
    const std::string marked[] = {" * " + std::string(first), " * " + std::string(second)};
    const MenuItem items[] = {{row, column, plain[0], marked[0]},
                              {row + 1, column, plain[1], marked[1]}};

    use_normal_colours();
    for (const MenuItem& item : items)
        print_blanks(item.row, column, 9);
    const int choice = run_menu(mode, {.items = items});
    use_bright_colours();
    return static_cast<Choice>(choice);
}

}  // namespace kit
