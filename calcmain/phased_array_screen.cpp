/*
 * Plots the far-field pattern of a row of antennas as a polar diagram, with a sketch of the row,
 * gain scales and a legend around it. phased_array_pattern turns wavelengths into phases once and
 * passes them to the drawing helpers, and the printed text gets wavelengths and degrees back
 * through turns. Graphics mode is set before the drawing starts, and the trace comes last. Some
 * helpers change the current colours, so the order of the calls matters to what follows them.
 */
#include "calcmain/phased_array_screen.h"

#include <algorithm>
#include <cmath>

#include "calcmain/demo_input.h"
#include "calcmain/phased_array.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/narrowing.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace calcmain {
namespace {

using namespace platform;

// The axes and tick marks are written as plain coordinates around this point, so moving it means
// changing them too.
constexpr Point plot_centre{270, 140};

constexpr kit::Label notes[] = {
    {7, 10, " It is assumed that the antennas are fed via a quarter wave  "},
    {8, 10, " transformer(which can consist simply of a length of 35 ohm  "},
    {9, 10, "cable cut to be electrically a quarter of a wavelength long)."},
    {10, 10, " A fixed delay is incorporated into Antenna 2 (on the right  "},
    {11, 10, "of the screen). This delay can simply be an electrical delay "},
    {12, 10, "  achieved by lengthening the feeder to the second antenna   "},
    {13, 10, "relative to the first antenna. The same delay is applied to  "},
    {14, 10, "      all other antennas relative to their neighbors.       "},
};

void draw_grid(kit::ScreenMode mode) {
    if (mode.has_graphics()) {
        // The outermost circle lies close to full scale, which is 187.5 pixels sideways, and the
        // others near three quarters, half and a quarter of it.
        for (const int radius : {190, 143, 95, 47})
            draw_circle(plot_centre, radius, Colour::Blue);
    }
    draw_line({120, 55}, {420, 215}, Colour::Blue);
    draw_line({420, 55}, {120, 215}, Colour::Blue);
}

void draw_antenna_sketch(kit::ScreenMode mode, const ArrayPhases& phases) {
    if (mode.has_graphics()) {
        draw_circle({400, 300}, 5, Colour::Yellow);
        draw_circle({570, 300}, 5, Colour::Yellow);
    }
    print_at(23, 62, format_picture("  ######## degrees", 360 * turns(phases.delay)));
    print_at(20, 50, format_picture("< --###.## Wavelengths->", turns(phases.separation)));
    print_at(21, 50, "ANT 1            ANT 2 delayed");
    kit::draw_outline(mode, {375, 260, 635, 325});
}

// The labels are placed by hand to go with the tick marks of draw_trace: with 4 antennas the outer
// ones read 4.00 and the inner ones 2.00.
void print_gain_scales(float antennas) {
    const float half = antennas / 2;
    print_at(12, 8,
             format_picture("###.##     ###.##         0.0       ###.##      ###.##", antennas,
                            half, half, antennas));
    kit::print_labels({{21, 1, "Gain reference a single antenna"},
                       {22, 1, "                  (watts/watt)"},
                       {1, 36, format_picture("###.##", antennas)},
                       {6, 36, format_picture("###.##", half)},
                       {16, 36, format_picture("###.##", half)},
                       {21, 36, format_picture("###.##", antennas)}});
}

void print_legend(kit::ScreenMode mode, const ArrayPhases& phases, float antennas) {
    if (mode.value > 8) kit::use_normal_colours();
    print_at(1, 50, format_picture("Separation= ####.## wavelengths", turns(phases.separation)));
    print_at(2, 50, format_picture("Ant 2 Delayed #.### wavelengths", turns(phases.delay)));
    print_at(7, 60, format_picture("  ###  Antennas", antennas));
    print_at(8, 60, "   in the array");
}

Point pattern_point(const ArrayPhases& phases, float antennas, float angle) {
    // The full field reaches 187.5 pixels sideways and 137.5 up or down, which keeps x between
    // 82.5 and 457.5 and y between 2.5 and 277.5.
    const double radius = 250 * array_factor(phases, antennas, angle);
    // The two scales make a circle round on the display's tall pixels.
    return {to_int16(plot_centre.x + 0.75 * radius * std::cos(double{angle})),
            to_int16(plot_centre.y + 0.55 * radius * std::sin(double{angle}))};
}

void draw_trace(kit::ScreenMode mode, const ArrayPhases& phases, float antennas) {
    kit::use_normal_colours(mode);
    // BM moves without drawing and D20 draws 20 pixels down. The marks lie about 94 and 187 pixels
    // from the centre, at half and full scale; a change of scale in pattern_point must move them.
    kit::draw_outline(mode, "BM176,130 D20 BM83,140 D20 BM363,130 D20 BM456,130 D20");
    kit::draw_outline(mode, "BM260,209 R20 BM260,278 R20 BM260,71 R20 BM260,3 R20");

    Point previous{};
    // The last angle lies just past a full turn, so the trace closes. A wide separation takes more
    // steps: 5 wavelengths are 31.4 radians, which makes about 748 steps a turn instead of 500.
    for (const float angle : pattern_angles(phases)) {
        const Point point = pattern_point(phases, antennas, angle);
        // Drawn again at every step, the axes stay on top of the trace.
        if (mode.has_colours()) draw_commands("BM0,140 R630");
        kit::draw_outline(mode, "BM270,0 D300");
        // The first point has nothing before it and just sets where the trace begins.
        if (angle > 0) draw_line(previous, point);
        previous = point;
    }
}

}  // namespace

void show_phased_array_notes() {
    clear_screen();
    kit::show_framed_title(kit::full_graphics, {20, 0, 620, 225},
                           {{3, 10, "               CALCULATE THE FAR-FIELD PATTERN"},
                            {4, 10, "                  PHASED OMNI ANTENNA ARRAY"}});
    kit::print_labels(notes);
}

void phased_array_pattern(float separation_wavelengths, float delay_wavelengths, float antennas,
                          kit::ScreenMode mode) {
    const ArrayPhases phases = array_phases(separation_wavelengths, delay_wavelengths);
    clear_screen();
    set_screen_mode(graphics_mode);
    draw_grid(mode);
    kit::use_bright_colours();
    print_gain_scales(antennas);
    draw_antenna_sketch(mode, phases);
    print_legend(mode, phases, antennas);
    draw_trace(mode, phases, antennas);
    // Bright colours are left in force for the caller; demonstrate_phased_array goes back to the
    // normal ones.
    kit::use_bright_colours();
}

void demonstrate_phased_array(kit::ScreenMode mode) {
    constexpr float least_wavelengths = 0.0001F;
    // A draw of 0 is raised to 0.0001 wavelengths, so that the antennas do not coincide.
    const float separation = std::max(static_cast<float>(5 * next_random()), least_wavelengths);
    const float delay = std::max(static_cast<float>(next_random()), least_wavelengths);
    const float antennas = random_whole(5, 2);
    phased_array_pattern(separation, delay, antennas, mode);
    kit::use_normal_colours();
    wait_seconds(6);
    beep();
}

}  // namespace calcmain
