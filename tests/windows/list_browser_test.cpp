/*
 * Checks the scrolling list by typing keys and looking at three things: the item number returned,
 * the screen while the list waits, and the screen after it closes. The fixture keeps the window,
 * sort order and scroll bar as members, which a test changes before it calls browse or
 * screen_after. Most tables run the same keys through both, since the list must be left waiting
 * for a screenshot but ended with Enter for an answer. Item numbers count from 1 in the caller's
 * order.
 */
#include "windows/list_browser.h"

#include "platform/clock.h"
#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "windows/text_screen.h"

namespace {

using namespace platform;
using namespace test_support;
using namespace windows;

using Texts = std::vector<std::string>;

const std::string page_up = keys::page_up.text();
const std::string page_down = keys::page_down.text();
const std::string home = keys::home.text();
const std::string end = keys::end.text();

// Differs from the colours of the window, so the cursor can be found by colour alone.
constexpr Attribute highlight = 0x71;

Texts numbered_items(int count) {
    Texts items;
    for (int number = 1; number <= count; ++number)
        items.push_back("item " + std::to_string(number));
    return items;
}

class ListBrowser : public MachineTest {
protected:
    int browse(const Texts& items, const std::string& keys) {
        host.type(keys);
        return browse_list(items, sort, window, "", scroll_bar, highlight);
    }

    /// The screen while the browser waits after these keys.
    Screenshot screen_after(const Texts& items, const std::string& keys) {
        std::optional<Screenshot> waiting;
        // Called once the typed keys are used up. The Escape ends the list, since otherwise browse
        // would not return.
        host.on_idle = [&] {
            waiting = screen();
            host.type(escape);
        };
        browse(items, keys);
        // The handler refers to a local variable, so it must be gone before this method returns
        // and another list waits.
        host.on_idle = {};
        // Throws if the keys themselves closed the list, because no screenshot was taken then.
        return waiting.value();
    }

    static std::vector<int> highlighted_rows(const Screenshot& shown) {
        std::vector<int> rows;
        // Column 6 is the first inside the frame, which begins at column 5.
        for (int row = 1; row <= 25; ++row)
            if (shown.attribute_at(row, 6) == highlight) rows.push_back(row);
        return rows;
    }

    // Rows 5 to 20 less two frame lines leave 14 items to a page, the number behind the scrolling
    // cases.
    WindowRecord window{
        5,    5,    20,   20,  single_frame, TitlePosition::None, false, ShadowStyle::None,
        0x07, 0x17, 0x1F, 0x1E};
    SortOrder sort = SortOrder::Unsorted;
    bool scroll_bar = false;
};

TEST_F(ListBrowser, KeysMoveTheCursorAndThePage) {
    const std::string third = down + down;
    // The field first is the item in the top row. With 40 items and 14 rows it cannot pass 27, so
    // paging stops there while the cursor keeps its row: third stays in the third row as item 29.
    // Typing a text that the current item already matches moves nothing.
    const struct {
        int count;
        std::string keys;
        int first, cursor;
        const char* arrows;
    } cases[] = {
        {3, up + page_up + page_down, 1, 1, "──"},
        {3, times(5, down), 1, 3, "──"},
        {40, times(13, down), 1, 14, "─↓"},
        {40, times(14, down), 2, 15, "↑↓"},
        {40, third + page_down, 15, 17, "↑↓"},
        {40, third + times(2, page_down), 27, 29, "↑─"},
        {40, third + times(3, page_down), 27, 29, "↑─"},
        {40, third + page_down + page_up, 1, 3, "─↓"},
        {40, third + times(2, page_down) + times(2, page_up), 1, 3, "─↓"},
        {40, page_down + up, 14, 14, "↑↓"},
        {40, end + down, 27, 40, "↑─"},
        {40, end + home, 1, 1, "─↓"},
        {40, "item 2", 2, 2, "↑↓"},
        {40, "item 35", 27, 35, "↑─"},
        {40, third + "item", 1, 3, "─↓"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Texts items = numbered_items(c.count);
        const Screenshot shown = screen_after(items, c.keys);
        EXPECT_TRUE(shown.shows(6, 5, "│ " + items[c.first - 1] + ' '));
        // Exactly one row may be highlighted. Cursor 15 with item 2 on top gives row 19, the last
        // inside the frame.
        EXPECT_EQ(highlighted_rows(shown), std::vector{6 + c.cursor - c.first});
        EXPECT_EQ(shown.text_at(20, 18, 2), c.arrows);
        EXPECT_EQ(browse(items, c.keys + enter), c.cursor);
    }
}

TEST_F(ListBrowser, ASortedListGivesTheCallersNumber) {
    // Sorting goes by character code, so the capital C comes first and 0xE1 last, after all plain
    // letters. The result is the place in this list, not in the sorted one.
    const Texts items{"b", "ab", "\xE1", "a", "C"};
    sort = SortOrder::Ascending;
    for (int place = 0; const int number : {5, 4, 2, 1, 3})
        EXPECT_EQ(browse(items, times(place++, down) + enter), number);
    sort = SortOrder::Descending;
    for (int place = 0; const int number : {3, 1, 2, 4, 5})
        EXPECT_EQ(browse(items, times(place++, down) + enter), number);
}

TEST_F(ListBrowser, EscapeChoosesNothingAndPutsScreenAndColoursBack) {
    set_colours_from(0xCE);
    print_at(7, 1, "what lay behind the window");
    const std::string before = save_screen();
    // The typed letter leaves its mark on the frame, so the comparison also covers the search
    // text.
    EXPECT_EQ(browse({"one", "two"}, down + "o" + escape), nothing_chosen);
    EXPECT_EQ(save_screen(), before);
    EXPECT_EQ(current_attribute(), 0xCE);
    // An empty list is an error and not the same as choosing nothing.
    EXPECT_EQ(error_number_of([&] { browse({}, ""); }), 5);
}

TEST_F(ListBrowser, TheWidthFitsTheItemsOrCutsThem) {
    window.bottom = 8;
    window.right = 10;
    // Columns 6 to 9 are inside the frame, and a leading blank leaves three letters of each item.
    EXPECT_EQ(screen_after({"abcdef", "ab"}, "").area(6, 5, 7, 11), (Texts{"│ abc│ ", "│ ab │ "}));
    window.right = fit_to_items;
    // The fitted inside is two columns wider than the first item. A later item with one letter
    // more still fits but takes the blank at the right.
    EXPECT_TRUE(screen_after({"123456", "12345"}, "").shows(6, 5, "│ 123456 │"));
    EXPECT_TRUE(screen_after({"12345", "123456"}, "").shows(7, 5, "│ 123456│"));
}

TEST_F(ListBrowser, AnItemThatFillsItsRowLeavesNothingBehindWhenItScrolls) {
    window.bottom = 8;
    window.right = fit_to_items;
    scroll_bar = true;
    // The second Down scrolls the list, so x lands on the row that 123456 filled and must blank
    // out all of it.
    EXPECT_EQ(screen_after({"12345", "123456", "x"}, down + down).area(5, 5, 8, 13),
              (Texts{"┌───────┐", "│ 123456▒", "│ x     █", "└─────↑─┘"}));
}

TEST_F(ListBrowser, TypedLettersSearchFromTheCursorOnAndWrap) {
    const Texts items{"red", "apple", "Rain", "Rest", "extra"};
    // The search ignores case and looks at the start of items only, so P does not find apple. A
    // letter that matches nothing clears the text but keeps the cursor: after rx it stays on Rain,
    // and e then starts anew and finds extra. Backspace and the arrows clear the text too, while
    // Tab leaves it, so r, Tab, e still searches for RE.
    const struct {
        std::string keys;
        int chosen;
        const char* frame_line;
    } cases[] = {
        {down + "r", 3, "└R──"},
        {down + "rE", 4, "└RE─"},
        {down + "red", 1, "└RED"},
        {down + "rx", 3, "└───"},
        {down + "rxe", 5, "└E──"},
        {down + "r" + backspace, 3, "└───"},
        {down + "r" + backspace + "e", 5, "└E──"},
        {down + "r" + left + "e", 5, "└E──"},
        {down + "re" + up, 3, "└───"},
        {down + "r" + tab + "e", 4, "└RE─"},
        {"P", 1, "└───"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_TRUE(screen_after(items, c.keys).shows(20, 5, c.frame_line));
        EXPECT_EQ(browse(items, c.keys + enter), c.chosen);
    }
}

TEST_F(ListBrowser, ALongSearchTextLeavesTheFrameWhole) {
    window.bottom = 25;
    window.left = 70;
    window.right = 80;
    const std::string long_item = "abcdefghijklmnopqrstuvwxyz";
    Texts items = numbered_items(30);
    // As the first item it matches from the start, so the cursor never moves and only the frame
    // can change.
    items.front() = long_item;
    // The bottom line has 9 columns inside the corners and the last two belong to the arrows, so
    // only the last 7 letters show.
    EXPECT_TRUE(screen_after(items, long_item).shows(25, 70, "└TUVWXYZ─↓┘"));
    const Texts untouched = screen_after(items, "").area(1, 1, 25, 80);
    // A letter without a match, one Backspace or a cursor key each drop the whole text, and the
    // frame line must be drawn again in full.
    for (const std::string& ending : {std::string("!"), backspace, home})
        EXPECT_EQ(screen_after(items, long_item + ending).area(1, 1, 25, 80), untouched);
}

TEST_F(ListBrowser, KeysWithoutAMeaningSoundATone) {
    // Seven keys come before Enter but only four tones are due: keys that have a meaning stay
    // silent even where they change nothing, such as Up in a list of one.
    browse({"one"}, up + "z" + backspace + function_key(1) + tab + "\x7F\xE1" + enter);
    ASSERT_EQ(host.tones.size(), 4);
    EXPECT_EQ(host.tones[0].hertz, 400);
    EXPECT_DOUBLE_EQ(host.tones[0].seconds, 2 / ticks_per_second);
}

}  // namespace
