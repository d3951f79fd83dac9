/*
 * Draws windows, titles, shadows and scroll bars on the test machine's screen of 25 rows by 80
 * columns, and compares characters and attributes with small pictures of the expected result. The
 * fixture first covers the screen with points in the plain attribute, so a cell that drawing
 * leaves alone still shows a point. Rows and columns count from 1, and areas include both corners.
 * Several tests reuse one window without clearing the screen, so a case also has to replace what
 * the case before it drew.
 */
#include "windows/window.h"

#include <map>
#include <numeric>

#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "windows/frame.h"
#include "windows/scroll_bars.h"
#include "windows/shadow.h"
#include "windows/text_screen.h"

namespace {

using namespace platform;
using namespace test_support;
using namespace windows;

using Picture = std::vector<std::string>;

// Five different values, so that colours() can turn each attribute back into a single letter.
constexpr Attribute plain = 0x07, shade = 0x08, interior = 0x17, frame = 0x1F, title = 0x1E;

// A single frame without title, close box or shadow; tests then change the fields they are about.
// The initialisers depend on the order of WindowRecord's fields.
WindowRecord window_at(std::uint8_t top, std::uint8_t left, std::uint8_t bottom,
                       std::uint8_t right) {
    return {
        top,   left,     bottom, right, single_frame, TitlePosition::None, false, ShadowStyle::None,
        shade, interior, frame,  title};
}

class Windows : public MachineTest {
protected:
    Windows() { fill_with_points(); }

    // Static, so that the captureless open_at lambda in the moving test can call it. It leaves
    // plain as the current attribute, which later checks of current_attribute() expect to find
    // again.
    static void fill_with_points() {
        set_colours_from(plain);
        for (int row = 1; row <= 25; ++row)
            print_at(row, 1, std::string(80, '.'));
    }

    /// The attributes of an area, each as the first letter of its name.
    Picture colours(int top, int left, int bottom, int right) const {
        // at() throws for an attribute that is not in this map, so a stray colour fails the test.
        const std::map<int, char> letters{
            {plain, '.'}, {shade, 's'}, {interior, 'i'}, {frame, 'f'}, {title, 't'}};
        const Screenshot shown = screen();
        Picture rows(bottom - top + 1);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                rows[row - top] += letters.at(shown.attribute_at(row, column));
        return rows;
    }
};

TEST_F(Windows, EveryFrameStyleHasItsLook) {
    // The middle stays a point in every picture because drawing the box leaves the characters
    // inside alone. The blanks in styles 16 to 19 must overwrite the blocks and lines of earlier
    // styles.
    const std::pair<int, Picture> styles[] = {
        {0, {"   ", " . ", "   "}},  {1, {"┌─┐", "│.│", "└─┘"}},  {2, {"╔═╗", "║.║", "╚═╝"}},
        {3, {"╓─╖", "║.║", "╙─╜"}},  {4, {"╒═╕", "│.│", "╘═╛"}},  {5, {"╓─┐", "║.│", "╙─┘"}},
        {6, {"┌─╖", "│.║", "└─╜"}},  {7, {"╒═╕", "│.│", "└─┘"}},  {8, {"┌─┐", "│.│", "╘═╛"}},
        {9, {"╒═╗", "│.║", "╘═╝"}},  {10, {"╔═╕", "║.│", "╚═╛"}}, {11, {"╓─╖", "║.║", "╚═╝"}},
        {12, {"╔═╗", "║.║", "╙─╜"}}, {13, {"███", "█.█", "███"}}, {14, {"▄▄▄", "▌.▐", "▀▀▀"}},
        {15, {"▄▄▄", "█.█", "▀▀▀"}}, {16, {" ─ ", " . ", " ─ "}}, {17, {"│ │", "│.│", "│ │"}},
        {18, {" ═ ", " . ", " ═ "}}, {19, {"║ ║", "║.║", "║ ║"}}, {20, {"   ", " . ", "   "}},
    };
    // In the last corner of the screen, where a careless print would scroll it.
    WindowRecord window = window_at(23, 78, 25, 80);
    for (const auto& [style, picture] : styles) {
        window.frame_style = style;
        // The window's title position is None, so this text must not appear.
        draw_window_box(window, "unused");
        EXPECT_EQ(screen().area(23, 78, 25, 80), picture) << "style " << style;
    }
}

TEST_F(Windows, TitlesAlongTheFrameArePlacedAndCut) {
    using enum TitlePosition;
    // The window is 15 columns wide. A title has a blank on each side, so "Ab" covers 4 of the 13
    // cells between the corners, and centring leaves 4 before it and 5 after. The 12 letters are
    // cut to 9, or to 5 where the title shares the top edge with the close box.
    const struct {
        TitlePosition position;
        bool close_box;
        const char *text, *top, *bottom;
    } cases[] = {
        {TopLeft, false, "Ab", "┌ Ab ─────────┐", "└─────────────┘"},
        {TopCentre, false, "Ab", "┌──── Ab ─────┐", "└─────────────┘"},
        {TopRight, false, "Ab", "┌───────── Ab ┐", "└─────────────┘"},
        {BottomLeft, false, "Ab", "┌─────────────┐", "└ Ab ─────────┘"},
        {BottomCentre, false, "Ab", "┌─────────────┐", "└──── Ab ─────┘"},
        {BottomRight, true, "Abcdefghijkl", "┌[■]──────────┐", "└── Abcdefghi ┘"},
        {TopLeft, true, "Abcdefghijkl", "┌[■]─ Abcde ──┐", "└─────────────┘"},
        {TopCentre, true, "Abcdefghijkl", "┌[■] Abcde ───┐", "└─────────────┘"},
    };
    WindowRecord window = window_at(5, 5, 6, 19);
    for (const auto& c : cases) {
        window.title_position = c.position;
        window.close_box = c.close_box;
        draw_window_box(window, c.text);
        EXPECT_EQ(screen().area(5, 5, 6, 19), (Picture{c.top, c.bottom}));
    }
}

TEST_F(Windows, SideTitlesRunDownwardsCentredAndCut) {
    // Four rows lie between the corners, so "Files" loses its last letter and "Ab" gets one free
    // cell above and below. The second drawing must also restore the line where the first title
    // stood.
    WindowRecord window = window_at(3, 5, 8, 7);
    window.title_position = TitlePosition::LeftSide;
    draw_window_box(window, "Files");
    EXPECT_EQ(screen().area(3, 5, 8, 7), (Picture{"┌─┐", "F.│", "i.│", "l.│", "e.│", "└─┘"}));
    window.title_position = TitlePosition::RightSide;
    draw_window_box(window, "Ab");
    EXPECT_EQ(screen().area(3, 5, 8, 7), (Picture{"┌─┐", "│.│", "│.A", "│.b", "│.│", "└─┘"}));
}

TEST_F(Windows, NoFrameHasNoTitleButABlankFrameHas) {
    WindowRecord window = window_at(5, 5, 7, 12);
    window.title_position = TitlePosition::TopLeft;
    window.frame_style = no_frame;
    const std::string before = save_screen();
    draw_window_box(window, "Files");
    EXPECT_EQ(save_screen(), before);
    window.frame_style = 0;
    draw_window_box(window, "Files");
    // The strip reaches one column beyond the window on both sides. At a width of 8 the title
    // keeps 2 letters, six fewer than the width, just as 15 columns keep 9.
    EXPECT_TRUE(screen().shows(5, 4, ".  Fi    ."));
}

TEST_F(Windows, ShadowsCoverTheirCellsAndRegionsTakeThemIn) {
    using enum ShadowStyle;
    // Empty characters mark the four styles that only recolour, two columns beside the window and
    // one row above or below it. The block styles write characters of their own, in one column and
    // one row.
    const struct {
        ShadowStyle style;
        Picture characters, colours;
    } cases[] = {
        {LowerLeft, {}, {"........", "..ffff..", "ssfiif..", "ssffff..", "ssss...."}},
        {LowerRight, {}, {"........", "..ffff..", "..fiifss", "..ffffss", "....ssss"}},
        {UpperLeft, {}, {"ssss....", "ssffff..", "ssfiif..", "..ffff..", "........"}},
        {UpperRight, {}, {"....ssss", "..ffffss", "..fiifss", "..ffff..", "........"}},
        {BlocksLowerLeft,
         {"........", ".▄┌──┐..", ".█│  │..", ".█└──┘..", ".▀▀▀▀..."},
         {"........", ".sffff..", ".sfiif..", ".sffff..", ".ssss..."}},
        {BlocksLowerRight,
         {"........", "..┌──┐▄.", "..│  │█.", "..└──┘█.", "...▀▀▀▀."},
         {"........", "..ffffs.", "..fiifs.", "..ffffs.", "...ssss."}},
        {BlocksUpperLeft,
         {".▄▄▄▄...", ".█┌──┐..", ".█│  │..", ".▀└──┘..", "........"},
         {".ssss...", ".sffff..", ".sfiif..", ".sffff..", "........"}},
        {BlocksUpperRight,
         {"...▄▄▄▄.", "..┌──┐█.", "..│  │█.", "..└──┘▀.", "........"},
         {"...ssss.", "..ffffs.", "..fiifs.", "..ffffs.", "........"}},
    };
    // Opening clears the interior, hence blanks where draw_window_box alone would leave points.
    const Picture bare{"........", "..┌──┐..", "..│  │..", "..└──┘..", "........"};
    const std::string before = save_screen();
    WindowRecord window = window_at(2, 3, 4, 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        window.shadow_style = c.style;
        const std::string saved = open_window_region(window, "");
        EXPECT_EQ(screen().area(1, 1, 5, 8), c.characters.empty() ? bare : c.characters);
        EXPECT_EQ(colours(1, 1, 5, 8), c.colours);
        EXPECT_EQ(current_attribute(), plain);
        // Two bytes a cell for the window and its shadow together. The 3 by 4 window grows by one
        // row, and by two columns when recoloured (2 * 4 * 6 = 48) or one for blocks (2 * 4 * 5 =
        // 40).
        EXPECT_EQ(saved.size(), 2 * 4 * (c.characters.empty() ? 6 : 5));
        // The next case relies on this, since the points are not printed again.
        restore_window_region(window, saved);
        EXPECT_EQ(save_screen(), before);
    }
}

TEST_F(Windows, OpeningGivesTheScreenAsItWas) {
    WindowRecord window = window_at(5, 5, 7, 13);
    window.title_position = TitlePosition::TopCentre;
    const std::string before = save_screen();
    EXPECT_EQ(open_window(window, "A"), before);
    // The title's colour includes the blank on either side of the letter.
    EXPECT_EQ(colours(5, 5, 7, 13), (Picture{"ffftttfff", "fiiiiiiif", "fffffffff"}));
}

TEST_F(Windows, AFrameOffTheScreenOrAnUnknownShadowIsError5) {
    // Each box ends one past an edge: row 26 of 25, then column 81 of 80.
    EXPECT_EQ(error_number_of([] { draw_window_box(window_at(20, 5, 26, 12), ""); }), 5);
    EXPECT_EQ(error_number_of([] { draw_window_box(window_at(5, 70, 9, 81), ""); }), 5);
    WindowRecord window = window_at(5, 5, 9, 12);
    window.shadow_style = static_cast<ShadowStyle>(9);
    EXPECT_EQ(error_number_of([&] { draw_window_shadow(window); }), 5);
}

TEST_F(Windows, MovingCarriesContentsAndShadowOverTheBackground) {
    // Where a window from row 10, column 20 must stand after moving by 3. The cast value in the
    // last case must leave it in place.
    const struct {
        Direction direction;
        std::uint8_t top, left;
    } cases[] = {
        {Direction::Left, 10, 17}, {Direction::Right, 10, 23},          {Direction::Up, 7, 20},
        {Direction::Down, 13, 20}, {static_cast<Direction>(4), 10, 20},
    };
    // Builds the same scene at any position. Six columns less two for the frame leave room for
    // exactly the four letters.
    const auto open_at = [](std::uint8_t top, std::uint8_t left) {
        fill_with_points();
        WindowRecord window = window_at(top, left, top + 2, left + 5);
        window.shadow_style = ShadowStyle::BlocksUpperLeft;
        open_window(window, "");
        print_at(top + 1, left + 1, "text");
        return window;
    };
    const std::string background = save_screen();
    for (const auto& c : cases) {
        const WindowRecord moved = move_window(open_at(10, 20), c.direction, 3, background);
        // Captured before open_at draws the expected scene over it. Equal screens show that
        // contents and shadow arrived and that the old place holds points again.
        const std::string after = save_screen();
        const WindowRecord expected = open_at(c.top, c.left);
        EXPECT_EQ(after, save_screen());
        EXPECT_EQ(std::tie(moved.top, moved.left, moved.bottom, moved.right),
                  std::tie(expected.top, expected.left, expected.bottom, expected.right));
    }
}

TEST_F(Windows, AShortSavedScreenRestoresItsOwnLengthAndALongOneIsCut) {
    // A row takes 80 * 2 = 160 bytes, so row 2 keeps its points. The whole screen takes 4000, and
    // the rest of a longer string is dropped.
    restore_screen(std::string(160, 'x'));
    EXPECT_EQ(screen().area(1, 79, 2, 80), (Picture{"xx", ".."}));
    restore_screen(std::string(5000, 'y'));
    EXPECT_EQ(save_screen(), std::string(4000, 'y'));
}

TEST_F(Windows, AttributesSplitIntoColoursAndBack) {
    // 0x9F has foreground 15, background 1 and the top bit set, which is reported as 16 more on
    // the foreground: 31.
    EXPECT_EQ(split_attribute(0x9F), (TextColours{31, 1}));
    EXPECT_EQ(split_attribute(0x71), (TextColours{1, 7}));
    for (int attribute = 0; attribute < 256; ++attribute) {
        set_colours_from(attribute);
        EXPECT_EQ(current_attribute(), attribute);
    }
}

TEST_F(Windows, AnAttributeRunGoesOnInTheNextRow) {
    // Four cells from column 79 fill the end of row 1 and the first two cells of row 2. The
    // negative length must paint nothing, so column 3 stays plain.
    paint_attribute_run(1, 79, 4, shade);
    paint_attribute_run(2, 3, -1, shade);
    EXPECT_EQ(colours(1, 78, 1, 80), Picture{".ss"});
    EXPECT_EQ(colours(2, 1, 2, 3), Picture{"ss."});
    EXPECT_EQ(screen().row(1), std::string(80, '.'));
}

TEST_F(Windows, ScrollBarThumbsStandWhereTheItemDoes) {
    // With 8 items on four cells, item 2 is still in the first cell, 3 in the second and 6 in the
    // third. An item beyond the total stands in the last cell.
    const struct {
        int current, total;
        const char* bar;
    } cases[] = {
        {1, 1, "▒▒▒█"}, {1, 2000, "█▒▒▒"}, {2, 8, "█▒▒▒"}, {3, 8, "▒█▒▒"},
        {6, 8, "▒▒█▒"}, {99, 8, "▒▒▒█"},   {0, 0, "█▒▒▒"},
    };
    for (const auto& c : cases) {
        draw_horizontal_scroll_bar(1, 5, 8, 0, 0, c.current, c.total, true, frame, title);
        draw_vertical_scroll_bar(1, 5, 8, 0, 0, c.current, c.total, true, frame, title);
        const Picture down_the_side = screen().area(5, 1, 8, 1);
        EXPECT_EQ(screen().text_at(1, 5, 4), c.bar) << c.current << " of " << c.total;
        EXPECT_EQ(std::accumulate(down_the_side.begin(), down_the_side.end(), std::string()),
                  c.bar);
    }
    // The last case is still on the screen, with its thumb in the first cell. Columns 4 and 9 show
    // that nothing spills past the ends.
    EXPECT_EQ(colours(1, 4, 1, 9), Picture{".tfff."});
    EXPECT_EQ(current_attribute(), plain);
}

}  // namespace
