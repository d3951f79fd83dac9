/*
 * Tests the bar menu by typing to it and comparing the chosen item number, the screen and the
 * colours. Most cases use popup_menu, which draws, runs and removes the menu in one call. The
 * colour test calls draw_bar_menu and run_bar_menu itself, as these leave the bar on the screen
 * where it can be read.
 */
#include "intermod/bar_menu.h"

#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "windows/text_screen.h"

namespace {

using namespace intermod;
using namespace test_support;
namespace keys = platform::keys;

// The number is the place of the letter that chooses the item, so Exit answers to x and shows as
// EXit. A final true disables an item, here the first and the last.
constexpr BarItem items[] = {
    {"Off", 1, "", true},
    {"Open", 1, "Opens a file"},
    {"Exit", 2, "Ends"},
    {"Save", 1, "", true},
};
constexpr BarMenu menu{items, 20, 25, 1, 0x71, 0x1F, 0x1E, 0x10, 0x03};

using BarMenuTest = MachineTest;

TEST_F(BarMenuTest, KeysChooseAmongEnabledItemsAndLeaveNoTrace) {
    platform::set_colours(14, 4);
    platform::print_at(20, 1, "underneath");
    const std::string before = windows::save_screen();
    // The menu starts at item 1, which is disabled, so the highlight moves on to 2. Left from
    // there passes over 1 and 4 and lands on 3. In "qsx" the q fits nothing and the s belongs to a
    // disabled item, so x decides, and "o" finds Open although Off begins with the same letter.
    const std::pair<std::string, int> cases[] = {
        {enter, 2},
        {left + enter, 3},
        {right + right + enter, 2},
        {keys::end.text() + enter, 3},
        {right + keys::home.text() + enter, 2},
        {"qsx", 3},
        {right + "o", 2},
        {up + escape, menu_escaped},
    };
    for (const auto& [typed, result] : cases) {
        host.type(typed);
        EXPECT_EQ(popup_menu(menu), result) << testing::PrintToString(typed);
        EXPECT_EQ(host.keys_left(), 0);
        EXPECT_EQ(windows::save_screen(), before);
        // Colour 14 on 4 is 4 * 16 + 14 = 0x4E, the setting made before the menu opened.
        EXPECT_EQ(platform::current_attribute(), 0x4E);
    }
    EXPECT_EQ(host.tones.size(), 1);
}

TEST_F(BarMenuTest, HighlightAndHelpFollowTheCursor) {
    host.type(right + enter);
    run_bar_menu(menu, draw_bar_menu(menu));
    EXPECT_EQ(screen().row(20), " Off  Open  EXit  Save");
    EXPECT_EQ(screen().row(25), "Ends");
    EXPECT_EQ(screen().attribute_at(25, 1), 0x03);
    // An item owns a blank on each side, so Exit fills columns 12 to 17 and is highlighted there,
    // its letter included. Column 2 is a disabled item, 7 the letter of Open, and 80 shows that
    // the bar fills the row.
    const std::pair<int, int> attributes[] = {{2, 0x10},  {6, 0x1F},  {7, 0x1E},
                                              {11, 0x1F}, {12, 0x71}, {14, 0x71},
                                              {17, 0x71}, {18, 0x1F}, {80, 0x1F}};
    for (const auto& [column, attribute] : attributes)
        EXPECT_EQ(screen().attribute_at(20, column), attribute) << column;
}

TEST_F(BarMenuTest, IsUnavailableUnbuiltOrWithNothingToChoose) {
    EXPECT_EQ(run_bar_menu(menu, {}), menu_unavailable);
    BarMenu from_the_last = menu;
    // Item 4 is disabled and nothing follows it. The search for a starting item does not go round
    // to the front, so there is none.
    from_the_last.start = 4;
    EXPECT_EQ(popup_menu(from_the_last), menu_unavailable);
}

}  // namespace
