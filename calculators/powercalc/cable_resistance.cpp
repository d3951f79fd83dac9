/*
 * Gives the resistance of a length of cable that the user picks from a scrolling list.
 * cable_resistance loads the table once; each round then draws the screen, lets pick_cable work
 * the list, asks for length and temperature, and prints the result of conductor_ohms. The number
 * of cables to load and the end of the list both come from listed_cables, so the two must stay in
 * step.
 */
#include "calculators/powercalc/cable_resistance.h"

#include "calculators/powercalc/calculation.h"
#include "calculators/powercalc/formulas.h"
#include "kit/calculation.h"
#include "kit/cursors.h"
#include "kit/labels.h"
#include "kit/validators.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace powercalc {
namespace {

using namespace calculators;
using namespace platform;

constexpr int first_list_row = 4;
constexpr int list_lines = 10;

/// The three largest metric cables are not offered here.
constexpr int listed_cables(GaugeSystem system) {
    return system == GaugeSystem::Metric ? 17 : cable_count(system);
}

void draw_list_screen(kit::ScreenMode mode, GaugeSystem system) {
    clear_screen();
    kit::show_framed_title(
        mode, {200, 10, 500, 75},
        {{3, 32, " CALCULATE RESISTANCE FOR"}, {4, 32, "A GIVEN DISTANCE IN METERS"}});
    if (system == GaugeSystem::Metric)
        print_at(2, 6, "CABLE sq mm");
    else
        print_at(2, 4, "AWG/Circ. Mils");
    kit::draw_outline(mode, "BM20,1 R120,D190,L120,U190,D28,R120");
}

// In graphics mode one area is cleared and the function returns; in text mode rows 4 to 13 are
// blanked, 13 columns each from column 5.
void clear_list(kit::ScreenMode mode) {
    if (mode.has_graphics()) return kit::clear_area(mode, {30, 33, 135, 185});
    for (int line = 0; line < list_lines; ++line)
        print_blanks(first_list_row + line, 5, 13);
}

void draw_list(kit::ScreenMode mode, GaugeSystem system, const CableTable& table,
               const kit::ScrollList& list) {
    clear_list(mode);
    for (int item = list.top; item <= list.bottom; ++item) {
        // The top item of the window takes the first row: with top at 3, item 5 goes on row 4 + 5
        // - 3 = 6.
        const int row = first_list_row + item - list.top;
        const std::string label =
            system == GaugeSystem::Metric ? plain_number(table[item].size_sq_mm) : table[item].name;
        if (item == list.cursor)
            kit::print_bright(mode, {{row, 5, "*"}, {row, 10, label}});
        else
            print_at(row, 10, label);
    }
}

// Items count from 1 and index the table directly, so entry 0 is not offered. The whole list is
// redrawn after each step, since the window can move as well as the cursor.
Cable pick_cable(kit::ScreenMode mode, GaugeSystem system, const CableTable& table) {
    kit::ScrollList list{
        .first = 1, .last = listed_cables(system), .top = 1, .bottom = list_lines, .cursor = 1};
    while (!list.done) {
        draw_list(mode, system, table, list);
        list = kit::step_scroll_list(list);
    }
    return table[list.cursor];
}

float ask_temperature(kit::ScreenMode mode) {
    kit::draw_outline(mode, {180, 145, 400, 190});
    if (kit::choose_one_of_two(12, 24, "Temperature Correction", "40 degree C OK        ", mode) ==
        kit::Choice::Second)
        return table_celsius;
    return kit::ask_validated({16, 24, "Temperature in degree C", 35}, kit::validate_nonnegative);
}

void calculate_resistance(kit::ScreenMode mode, GaugeSystem system, const CableTable& table) {
    draw_list_screen(mode, system);
    const Cable cable = pick_cable(mode, system, table);
    if (mode.has_graphics()) set_view_port(kit::inner_screen);
    const float length_m =
        kit::ask_validated({9, 24, "Cable length (meters)", 27}, kit::validate_nonnegative);
    // The length is read in a statement of its own, so that its question comes before the one
    // about temperature.
    const double ohms = conductor_ohms(cable.ohms_per_km, length_m, ask_temperature(mode));
    kit::print_bright(mode, 20, 24, kit::result_line("Resistance = ####.####", ohms));
}

}  // namespace

kit::ExitChoice cable_resistance(kit::ScreenMode mode, GaugeSystem system, CableTable& table) {
    clear_screen();
    table = load_cable_table(system, listed_cables(system), /*for_selection=*/false, table);
    return kit::repeat_calculation(mode, [&] { calculate_resistance(mode, system, table); });
}

}  // namespace powercalc
