/*
 * Checks how a frame of the simulated screen becomes character cells, terminal escape sequences or
 * enlarged RGB pixels. Most tests draw through the console and graphics calls, take the frame from
 * screen() and compare its converted form with literal values. The charset and enlarger tests feed
 * their input in directly.
 */
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host/cell_art.h"
#include "platform/host/charset.h"
#include "platform/host/pixel_picture.h"
#include "platform/host/terminal_painter.h"
#include "tests/support/machine_test.h"

namespace {

using namespace platform;
using namespace platform::host;
using namespace test_support;
using Picture = std::vector<std::string>;

TEST(Charset, NoByteReachesATerminalAsAControlCode) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t glyph = unicode_of(byte);
        // Shuts out the C0 codes, DEL and the C1 codes, which a terminal would obey instead of
        // drawing.
        EXPECT_TRUE((glyph >= 0x20 && glyph < 0x7F) || glyph > 0x9F) << byte;
    }
    EXPECT_EQ(to_utf8("\xC9\xCD\xBB\x82"), "╔═╗é");
}

class CellArtTest : public MachineTest {
protected:
    CellArtTest() { set_screen_mode(graphics_mode); }

    Picture corner(int columns, int rows) const {
        const CellArt art = to_cell_art(screen().frame().page);
        Picture picture(rows);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                append_utf8(picture[row], art[row * screen_columns + column].glyph);
        return picture;
    }
};

// Three boxes go in and two closed frames come out, so a box that gets no cells of its own must
// not break the others.
TEST_F(CellArtTest, NestedFramesStayWholeAndTextStandsInFront) {
    const Rect outer{2, 10, 93, 73};
    draw_box(outer, Colour::LightBlue);
    draw_box(outer.inset(5), Colour::LightGreen);
    draw_box(outer.inset(10), Colour::BrightWhite);
    print_at(3, 4, "TITLE");
    EXPECT_EQ(corner(12, 6), (Picture{"┌──────────┐",  //
                                      "│┌────────┐│",  //
                                      "││ TITLE  ││",  //
                                      "││        ││",  //
                                      "│└────────┘│",  //
                                      "└──────────┘"}));
}

TEST_F(CellArtTest, FillsAreBackgroundsAndSlopesAreDots) {
    // The red area is 18 pixels wide: two whole 8-pixel cells and 2 columns of a third, which
    // therefore keeps background 0.
    set_view_port({0, 0, 17, 13}, Colour::Red);
    draw_line({8, 0}, {14, 6}, Colour::Yellow);
    EXPECT_EQ(corner(3, 1), Picture{" ⠑ "});
    const CellArt art = to_cell_art(screen().frame().page);
    EXPECT_EQ(art[1].foreground, 14);
    EXPECT_EQ(art[1].background, 4);
    EXPECT_EQ(art[2].background, 0);
}

using Painter = MachineTest;

TEST_F(Painter, SendsOnlyWhatChanged) {
    TerminalPainter painter(25, 80);
    // The first paint brings the painter up to date, so its output is not compared.
    painter.paint(screen().frame());
    EXPECT_EQ(painter.paint(screen().frame()), "");
    set_colours(Colour::Yellow, Colour::Blue);
    print_at(3, 5, "ab");
    EXPECT_EQ(painter.paint(screen().frame()), "\033[?25l\033[3;5H\033[0;38;5;227;48;5;19mab");
}

using PixelPicture = MachineTest;

TEST_F(PixelPicture, TheCursorAndBlinkingTextShowOnlyWhileLit) {
    // Adding 16 makes the colour blink, and 0xDB is the solid block: pixel 0 is yellow when lit
    // and background blue when not.
    set_colours(16 + 14, 1);
    print_text("\xDB");
    show_cursor(true);
    const Frame frame = screen().frame();
    // The bottom line of the second cell, where the cursor stands after one character.
    const int under_cursor = 13 * screen_width + 8;
    EXPECT_EQ(to_pixel_picture(frame, true)[0], 0xFFFF55U);
    EXPECT_EQ(to_pixel_picture(frame, false)[0], 0x0000AAU);
    EXPECT_EQ(to_pixel_picture(frame, true)[under_cursor], 0xAAAAAAU);
    EXPECT_EQ(to_pixel_picture(frame, false)[under_cursor], 0U);
}

TEST(Enlarger, MixesOnlyStraddlingPixelsAndRedoesOnlyChangedRows) {
    Enlarger enlarger(960, 700);
    std::vector<Rgb> picture(pixel_count);
    picture[10 * screen_width] = 0x00FE00;
    const Enlarger::Rows rows = enlarger.update(picture);
    // Source row 10 becomes rows 20 and 21; unchanged black rows are not reported even by the
    // first update.
    EXPECT_EQ(std::pair(rows.first, rows.count), std::pair(20, 2));
    const auto row = enlarger.pixels().subspan(20 * 960, 3);
    // Three target pixels span two source pixels, so the middle one takes half of each: 0xFE / 2 =
    // 0x7F.
    EXPECT_EQ(std::vector(row.begin(), row.end()), (std::vector<Rgb>{0x00FE00, 0x007F00, 0}));
    EXPECT_EQ(enlarger.update(picture).count, 0);
}

}  // namespace
