/*
 * Draws small pictures in the graphics mode and compares them pixel by pixel. Drawing position,
 * colour and view port last from one call to the next, and the tests rely on this by drawing in
 * several steps. Fills serve as probes too: paint that leaks out shows a gap in an outline.
 */
#include "platform/graphics.h"

#include "platform/console.h"
#include "tests/support/machine_test.h"

namespace {

using namespace platform;
using namespace test_support;
using Picture = std::vector<std::string>;

class Graphics : public MachineTest {
protected:
    // Pixels exist only in this mode, so it is set before each test body.
    Graphics() { set_screen_mode(graphics_mode); }

    /// The top left corner of the screen, a hexadecimal colour number for each pixel.
    Picture corner(int width, int height) const {
        const Screenshot shown = screen();
        Picture rows(height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rows[y] += ".123456789ABCDEF"[static_cast<int>(shown.pixel(x, y))];
        return rows;
    }
};

TEST_F(Graphics, DrawingStringsKeepTheirColourAndPosition) {
    draw_commands("BM0,0 R3,D2 C6 BR2");
    // Continues at (5,2) in colour 6, where the first string stopped. The diagonal runs through
    // (6,1) to (7,0).
    draw_commands("M7,0 BD3 L1");
    EXPECT_EQ(corner(8, 4), (Picture{"FFFF...6",  //
                                     "...F..6.",  //
                                     "...F.6..",  //
                                     "......66"}));
    EXPECT_EQ(error_number_of([] { draw_commands("R"); }), 5);
}

TEST_F(Graphics, AViewPortMovesTheOriginAndClips) {
    set_view_port({2, 1, 5, 3}, Colour::Blue);
    set_colours(Colour::Red, Colour::Black);
    draw_line({-5, 1}, {50, 1});
    EXPECT_EQ(corner(7, 5), (Picture{".......",  //
                                     "..1111.",  //
                                     "..4444.",  //
                                     "..1111.",  //
                                     "......."}));
    EXPECT_EQ(error_number_of([] { set_view_port({5, 5, 5, 9}); }), 5);
    EXPECT_EQ(error_number_of([] { set_view_port({0, 0, 640, 349}); }), 5);
}

TEST_F(Graphics, AFillGoesRoundObstaclesAndOverItsOwnColourUpToTheBorder) {
    draw_box({0, 0, 6, 4}, Colour::Green);
    draw_commands("BM3,0 C2 D2 BM1,2 C3 R1");
    flood_fill({1, 1}, Colour::Cyan, Colour::Green);
    EXPECT_EQ(corner(8, 6), (Picture{"2222222.",  //
                                     "2332332.",  //
                                     "2332332.",  //
                                     "2333332.",  //
                                     "2222222.",  //
                                     "........"}));
}

TEST_F(Graphics, ACircleIsClosedAndFlattenedToTheAspect) {
    draw_circle({200, 100}, 100, Colour::Yellow);
    flood_fill({200, 100}, Colour::Red, Colour::Yellow);
    const Screenshot shown = screen();
    // The height is scaled by about 0.73, so a radius of 100 reaches only 73 lines up and down.
    for (const Point edge : {Point{100, 100}, {300, 100}, {200, 27}, {200, 173}})
        EXPECT_EQ(shown.pixel(edge.x, edge.y), Colour::Yellow);
    EXPECT_EQ(shown.pixel(200, 28), Colour::Red);
    EXPECT_EQ(shown.pixel(200, 26), Colour::Black);
}

TEST_F(Graphics, ACharacterSetsItsWholeCellAndLastsUntilCovered) {
    set_view_port(whole_screen, Colour::Blue);
    // The literal is split because b, c and d would otherwise be read as digits of the hexadecimal
    // escape.
    print_at(1, 1,
             "\xDF"
             "bcd");
    EXPECT_EQ(screen().pixel(0, 0), Colour::White);
    EXPECT_EQ(screen().pixel(0, 13), Colour::Black);

    // Columns 9 to 23 touch the cells of b and c, 8 to 23. A cell only partly cleared no longer
    // counts as its character.
    set_view_port({9, 1, 23, 20});
    clear_screen();
    EXPECT_EQ(screen().row(1), "▀  d");
    reset_view_port();
    flood_fill({100, 100}, Colour::Red, Colour::Green);
    EXPECT_EQ(screen().row(1), "");
}

}  // namespace
