/*
 * Shows the near-field menu and works through one coupling calculation on screen. show_coupling
 * prints the inputs, finds the dipole length, takes the mutual impedance for it, and adds the gain
 * to the coupling before turning the sum into a field strength. The two kinds of dipole differ in
 * where the length comes from and in whether a gain is worked out. Rows 13 to 17 hold the inputs,
 * and the results start at row 19.
 */
#include "calcmain/coupling_screen.h"

#include "calcmain/demo_input.h"
#include "calcmain/dipole.h"
#include "kit/ask.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "kit/validators.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace calcmain {
namespace {

using namespace platform;

// The inner rectangle counts from the panel's own corner: the panel measures 435 by 150, so 5 to
// 430 and 5 to 145 leave a border of 5 all round.
constexpr kit::Panel menu_panel{
    {100, 110, 535, 260}, Colour::Cyan, Colour::BrightWhite, {5, 5, 430, 145}};

constexpr kit::MenuItem menu_items[] = {
    {10, 15, "  NEAR-FIELD PATH LOSS(HALF WAVELENGTH DIPOLE)      ",
     "* NEAR-FIELD PATH LOSS(HALF WAVELENGTH DIPOLE)    "},
    {12, 15, "  NEAR-FIELD RECEIVED POWER(HALF WAVELENGTH DIPOLE) ",
     "* NEAR-FIELD RECEIVED POWER(HALF WAVELENGTH DIPOLE)"},
    {14, 15, "  NEAR-FIELD PATH LOSS(ANY LENGTH DIPOLE)           ",
     "* NEAR FIELD PATH LOSS(ANY LENGTH DIPOLE)          "},
    {16, 15, "  NEAR-FIELD RECEIVED POWER(ANY LENGTH DIPOLE)      ",
     "* NEAR FIELD RECEIVED POWER(ANY LENGTH DIPOLE)      "},
    {18, 15, "              RETURN TO SUB-MENU                   ",
     "            * RETURN TO SUB-MENU                    "},
};

// The prompts are 33 characters long from column 10 and end in column 42, so blanks from here on
// leave them whole.
constexpr int value_column = 44;

// Takes four seconds, one for each value, and leaves row 17 free for the dipole length.
void show_inputs(const CouplingInputs& inputs) {
    show_entry_and_wait({13, 10, "Horizontal separation in meters :", 10, value_column},
                        inputs.separation_m);
    show_entry_and_wait({14, 10, "Vertical separation in meters.. :", 9, value_column},
                        inputs.offset_m);
    show_entry_and_wait({15, 10, "Frequency...................... :", 8, value_column},
                        inputs.frequency_mhz);
    show_entry_and_wait({16, 10, "Transmitted power(ERP)......... :", 14, value_column},
                        inputs.erp_watts);
}

// The one input that is typed instead of drawn, so the display stops here until an answer comes.
float ask_dipole_length() {
    return kit::ask_validated({17, 10, "dipole length (meters)..........:", 20, value_column},
                              kit::validate_nonnegative);
}

/// Gives the gain figure.
float show_dipole_figures(kit::ScreenMode mode, float length_m, float frequency_mhz) {
    // The notice goes up before the integration starts. It needs no wiping, because the longer
    // mutual impedance lines are later printed over it in the same rows.
    beep();
    kit::print_labels({{19, 10, "Wait doing a complex"}, {20, 10, "Numerical integration"}});
    const DipoleFigures dipole = dipole_impedance_gain(length_m, frequency_mhz);
    // The coupling takes the figure once for the two like dipoles, so each has half of it.
    const float gain_of_each_db = dipole.gain_db / 2;
    kit::print_bright(mode,
                      {{12, 50, "Radiation"},
                       {13, 50, "Resistance" + plain_number(dipole.radiation_resistance_ohms)},
                       {14, 50, "Input Real"},
                       {15, 50, "Impedance" + plain_number(dipole.input_resistance_ohms)},
                       {16, 50, "Gain over"},
                       {17, 50, "Dipole(dB)" + plain_number(gain_of_each_db)}});
    // The whole figure goes back, not the half on the screen: for 4 dB the screen shows 2 and the
    // coupling adds 4.
    return dipole.gain_db;
}

}  // namespace

void draw_coupling_title(kit::ScreenMode mode) {
    kit::draw_panel(mode, kit::narrow_banner);
    kit::use_bright_colours(mode);
    print_at(3, 10, " ANTENNA COUPLING  CALCULATIONS IN THE NEAR AND FAR FIELD ");
    // Comes last because its view port stays in force, and the banner lies outside it.
    kit::draw_panel(mode, menu_panel);
}

void show_near_field_menu(int item) {
    clear_screen();
    draw_coupling_title(kit::full_graphics);
    print_at(22, 27, " (Use Arrow Keys to Select) ");

    const kit::Menu menu{.items = menu_items};
    // The mark rests on the last item for a second before it moves to the chosen one. Items count
    // from 1, so the size of the list names the last.
    kit::draw_menu(kit::full_graphics, menu, std::ssize(menu_items));
    wait_seconds(1);
    kit::draw_menu(kit::full_graphics, menu, item);
    wait_seconds(5);
    // Undoes the view port that draw_coupling_title left, which would otherwise confine later
    // drawing to the panel.
    reset_view_port();
}

// Gives 1 to 15 m across, 1 to 25 m up, 50 to 1049 MHz and 1 to 100 W. The order of the draws
// decides which pseudo-random number each value gets.
CouplingInputs random_coupling_inputs() {
    const float separation_m = random_whole(15, 1);
    const float offset_m = random_whole(25, 1);
    const float frequency_mhz = random_whole(1000, 50);
    const float erp_watts = random_whole(100, 1);
    return {separation_m, offset_m, frequency_mhz, erp_watts};
}

void show_coupling(kit::ScreenMode mode, const CouplingInputs& inputs, DipoleKind kind) {
    clear_screen();
    kit::show_framed_title(mode, {50, 0, 590, 125},
                           {{3, 15, "    CALCULATE NEAR-FIELD ANTENNA COUPLING LOSS     "},
                            {4, 15, " (FROM 0.01 WAVELENGTHS TO 10 Km FROM THE ANTENNA) "},
                            {6, 15, " DISTANCE IS IN METERS HORIZONTALLY AND VERTICALLY "},
                            {7, 15, "      FREE-SPACE PATH CONDITIONS ARE ASSUMED       "}});
    show_inputs(inputs);

    const bool any_length = kind == DipoleKind::AnyLength;
    const float mhz = inputs.frequency_mhz;
    const float length_m = any_length ? ask_dipole_length() : half_wavelength_m(mhz);
    const MutualImpedance mutual =
        dipole_mutual_impedance(inputs.separation_m, inputs.offset_m, mhz, length_m);
    // The gain is measured against a half-wave dipole, so that kind adds 0 and skips the
    // integration.
    const float gain_db = any_length ? show_dipole_figures(mode, length_m, mhz) : 0;
    // The sum is used as decibels: at -30, 100 W sent leaves 0.1 W received.
    const float field = coupled_field_strength(inputs.erp_watts, gain_db + mutual.coupling, mhz);

    kit::use_bright_colours(mode);
    print_at(19, 10, format_picture("Mutual Resistance ###.########", mutual.resistance_ohms));
    print_at(20, 10, format_picture("Mutual Reactance  ###.########", mutual.reactance_ohms));
    print_at(22, 10, format_picture("Field Strength    ###.## dBuV/m", field));
    kit::use_normal_colours();
    wait_seconds(8);
}

}  // namespace calcmain
