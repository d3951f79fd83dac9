/*
 * Draws two explanatory pictures of a pair of dipoles from captions at text positions and strings
 * of pen moves. In the strings U, D, L and R draw a line, a B before a move lifts the pen, and C
 * sets the colour. Captions and lines are placed separately, so moving one means moving the other.
 */
#include "calcmain/coupling_pictures.h"

#include "platform/console.h"
#include "platform/graphics.h"

namespace calcmain {
namespace {

using namespace platform;

/// A caption of several lines, one below the other.
void print_caption(int row, int column, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        print_at(row++, column, line);
}

}  // namespace

void draw_coupling_geometry() {
    clear_screen();
    set_screen_mode(graphics_mode);
    print_at(6, 50, "ANTENNA COUPLING");
    print_caption(17, 40, {"driven", "input", "current"});
    // The arms run from y 70 to 170 and from 190 to 290, with the feed lines leaving at the
    // 20-pixel gap.
    draw_commands("BM5,90 D80 R3 U100 L3 D100 R100 L100    BD20    R100 L100  D100 R3 U100 L3 ");
    draw_commands("BM200,140 D100 R3 U100 L3  D100 R100 L100    BD20  R100 L100  D100 R3 U100 L3");

    draw_commands("BM5,70 C6 R220");
    // Climbs from 140 to 70, the tops of the two dipoles, with a gap of 30 on the way.
    draw_commands("BM190,140 R20 L10 U15 BU30 U25");
    print_at(7, 23, "vertical");
    print_at(8, 21, "separation(m)");
    // Spans x 5 to 200, the left edges of the dipoles.
    draw_commands("BM5,290 R40 BR120 R35");
    print_caption(13, 15, {"induced", "voltage"});
    print_caption(19, 10, {"horizontal", "separation", " meters"});
}

void draw_mutual_impedance_diagram() {
    clear_screen();
    set_screen_mode(graphics_mode);
    print_at(2, 20, "ANTENNA MUTUAL IMPEDANCE");
    print_caption(14, 40, {"driven", "input", "current"});
    draw_commands("BM5,40 D100 R3 U100 L3 D100 R100 L100    BD20    R100 L100  D100 R3 U100 L3 ");
    draw_commands("BM200,100 D100 R3 U100 L3  D100 R100 L100    BD20  R100 L100  D100 R3 U100 L3");
    print_caption(10, 15, {"induced", "voltage"});

    // The pen is lifted from y 115 to 140, where the two overlapping circles go.
    draw_commands("BM350,100 R40 D15 BD25 D10  R50 U50 R60");
    draw_circle({390, 132}, 10, Colour::LightGreen);
    draw_circle({390, 122}, 10, Colour::LightGreen);
    print_caption(7, 66, {"driven", "current", "   i"});
    print_caption(7, 35, {"induced", "voltage", " Zm x i"});
    print_at(12, 45, "Zm=mutual impedance");
    draw_commands("BM250,50 C5 R330 D130 L330 U130");
    draw_commands("BM252,52 C11 R326 D126 L326 U126");
    print_at(5, 45, "equivalent circuit");
}

}  // namespace calcmain
