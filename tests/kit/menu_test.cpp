/*
 * Checks the menus at two levels: single cursor steps, which take one key and return the new
 * state, and whole menus, which draw, wait for keys and return a choice. The step functions run
 * directly on MachineTest with their keys queued beforehand. A whole menu that must be seen
 * between two keys runs inside a ProgramRun, which lets the test type a key, look at the screen
 * and go on. The choice is written through a captured reference and is read only after the Enter
 * that ends the menu.
 */
#include "kit/menu.h"

#include "kit/choosers.h"
#include "kit/cursors.h"
#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "tests/support/program_run.h"

namespace {

using namespace kit;
using namespace platform;
using namespace test_support;

using Cursors = MachineTest;

TEST_F(Cursors, MenuWrapsAtBothEndsAndEnterGivesOnePastTheCount) {
    const struct {
        std::string key;
        // A result of 6 means Enter in a menu of five; otherwise the result equals the cursor. P
        // moves down because it is the second character of the Down key's text. A cursor of 9,
        // outside the menu, is left as it is.
        int from, cursor, result;
    } cases[] = {
        {up, 1, 5, 5},  {down, 5, 1, 1}, {up, 3, 2, 2},   {enter, 3, 3, 6},
        {"x", 2, 2, 2}, {"P", 2, 3, 3},  {down, 9, 9, 9},
    };
    for (const auto& c : cases) {
        host.type(c.key);
        const MenuStep step = step_menu(5, c.from);
        EXPECT_EQ(step.cursor, c.cursor) << "from " << c.from;
        EXPECT_EQ(step.result, c.result) << "from " << c.from;
    }
}

TEST_F(Cursors, ListScrollsOnlyWhenTheCursorLeavesTheWindow) {
    const struct {
        std::string key;
        // The window shows ten of 17 entries. Down from 10 with the window at 1 to 10 gives 2 to
        // 11, while Down from 9 moves the cursor alone. Unlike the menu, the list stops at its
        // ends.
        int top, cursor, new_top, new_cursor;
    } cases[] = {
        {down, 1, 9, 1, 10}, {down, 1, 10, 2, 11}, {down, 8, 17, 8, 17},
        {up, 1, 1, 1, 1},    {up, 4, 4, 3, 3},
    };
    for (const auto& c : cases) {
        host.type(c.key);
        const ScrollList list = step_scroll_list({1, 17, c.top, c.top + 9, c.cursor});
        EXPECT_EQ(std::tuple(list.top, list.bottom, list.cursor, list.done),
                  std::tuple(c.new_top, c.new_top + 9, c.new_cursor, false));
    }
    host.type(enter);
    EXPECT_TRUE(step_scroll_list({1, 17, 1, 10, 1}).done);
}

TEST_F(Cursors, EscapeGoesToTheRestartPoint) {
    // One Escape for each of the two calls below.
    host.type(escape + escape);
    EXPECT_THROW(step_menu(3, 1), Restart);
    EXPECT_THROW(step_scroll_list({1, 3, 1, 3, 1}), Restart);
}

constexpr MenuItem items[] = {{2, 1, "  ONE", "* ONE"}, {3, 1, "  TWO", "* TWO"}};

TEST(Menu, MovesItsMarkAndAStrayKeyDropsItOnlyWhenJustMovedItemsAreRedrawn) {
    for (const MenuRedraw redraw : {MenuRedraw::AllItems, MenuRedraw::MovedItems}) {
        int chosen = 0;
        ProgramRun program(
            [&] { chosen = run_menu(full_graphics, {.items = items, .redraw = redraw}); });
        // The mark starts on the last item, so the Down that follows also shows the wrap to the
        // first.
        EXPECT_EQ(program.screen().area(2, 1, 3, 5), (std::vector<std::string>{"  ONE", "* TWO"}));

        const Screenshot moved = program.type(down).screen();
        EXPECT_EQ(moved.area(2, 1, 3, 5), (std::vector<std::string>{"* ONE", "  TWO"}));
        EXPECT_EQ(moved.colour_at(2, 3), Colour::BrightWhite);
        EXPECT_EQ(moved.colour_at(3, 3), Colour::Yellow);

        // With MovedItems the stray key redraws the item without its mark, yet the cursor stays
        // there and Enter still chooses 1.
        EXPECT_EQ(program.type("x").screen().row(2),
                  redraw == MenuRedraw::AllItems ? "* ONE" : "  ONE");
        program.type(enter);
        EXPECT_EQ(chosen, 1);
    }
}

TEST(ExitChooser, DrawsItsBoxAndRemovesItAfterTheChoice) {
    ExitChoice choice{};
    ProgramRun program([&] {
        // The box is checked by its pixels, so the graphics mode must be set before the chooser
        // draws.
        set_screen_mode(graphics_mode);
        choice = choose_exit_menu(full_graphics);
    });
    EXPECT_TRUE(program.screen().shows(23, 57, "* MORE CALCULATIONS  "));
    EXPECT_EQ(program.screen().pixel(425, 255), Colour::LightBlue);
    EXPECT_EQ(program.screen().pixel(630, 340), Colour::LightGreen);
    EXPECT_EQ(program.screen().pixel(435, 335), Colour::BrightWhite);
    EXPECT_TRUE(program.type(up).screen().shows(22, 57, "    * SUB  MENU      "));

    program.type(enter);
    EXPECT_EQ(choice, ExitChoice::SubMenu);
    EXPECT_EQ(program.screen().row(22), "");
    // This pixel was light blue while the box stood, so black proves that the box went along with
    // the text.
    EXPECT_EQ(program.screen().pixel(425, 255), Colour::Black);
}

using Choosers = MachineTest;

TEST_F(Choosers, InTheTextModeOnlyTheTwoChoiceChooserSetsColours) {
    // The first Enter answers the exit menu; Up and the second Enter are left for the other
    // chooser.
    host.type(enter + up + enter);
    EXPECT_EQ(choose_exit_menu({0}), ExitChoice::MoreCalculations);
    EXPECT_EQ(screen().row(23), "");
    EXPECT_EQ(current_attribute(), 7);

    EXPECT_EQ(choose_one_of_two(5, 10, "STAR", "DELTA", {0}), Choice::First);
    EXPECT_EQ(screen().area(5, 10, 6, 17), (std::vector<std::string>{" * STAR ", "   DELTA"}));
    EXPECT_EQ(screen().colour_at(5, 13), Colour::Yellow);
    // The exit menu left the attribute at 7, but this chooser leaves bright white, 15, set for
    // whatever is printed next.
    EXPECT_EQ(current_attribute(), 15);
}

}  // namespace
