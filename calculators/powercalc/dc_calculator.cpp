/*
 * Runs six DC calculations from one table. The menu's item number selects a DcCalculation, which
 * supplies the texts, the two questions and the formula, and run_calculation works each of them in
 * the same way. The first value can be fixed, so that later rounds ask only for the second.
 * Leaving a calculation leads either back to this menu or out of run_dc_calculator.
 */
#include "calculators/powercalc/dc_calculator.h"

#include "calculators/powercalc/calculation.h"
#include "calculators/powercalc/formulas.h"
#include "kit/calculation.h"
#include "kit/colours.h"
#include "kit/labels.h"
#include "platform/console.h"

namespace powercalc {
namespace {

using namespace platform;

constexpr kit::MenuItem dc_items[] = {
    {8, 22, "   CURRENT FROM POWER           ", " * CURRENT FROM POWER   "},
    {10, 22, "   VOLTAGE FROM POWER           ", " * VOLTAGE FROM POWER        "},
    {12, 22, "   CURRENT FROM POWER & RESISTANCE", " * CURRENT FROM POWER & RESISTANCE"},
    {14, 22, "   VOLTAGE FROM POWER & RESISTANCE", " * VOLTAGE FROM POWER & RESISTANCE"},
    {16, 22, "   POWER FROM VOLTAGE & RESISTANCE", " * POWER FROM VOLTAGE & RESISTANCE"},
    {18, 22, "   POWER FROM CURRENT & RESISTANCE", " * POWER FROM CURRENT & RESISTANCE"},
    {20, 22, "   RETURN TO SUB-MENU           ", " * RETURN TO SUB-MENU        "},
};
// The return item is the last of seven, so its number equals the size of the list; items 1 to 6
// are the calculations.
constexpr int return_item = std::ssize(dc_items);
constexpr kit::Panel menu_panel{
    {150, 80, 455, 290}, Colour::Cyan, Colour::BrightWhite, {5, 5, 298, 206}};

/// The column of the entries and the result, and the box round the offer to fix the first entry.
struct Layout {
    int column;
    Rect chooser_outline;
};
constexpr Layout narrow{10, {265, 145, 575, 185}};
constexpr Layout wide{8, {265, 145, 590, 185}};

// A question and the way to ask it. ask_divisor is used where 0 must be refused, as for the
// voltage in a current from power; ask_amount lets 0 through.
struct Input {
    std::string_view prompt;
    float (*ask)(const kit::Field&);
};

// Holds what sets one calculation apart. A further calculation needs a row in the table and a menu
// item at the same position, ahead of the return item.
struct DcCalculation {
    std::string_view title;
    Layout layout;
    Input first;
    std::string_view fix_offer;
    std::string_view fixed_label;
    Input second;
    // Takes the values in the order in which they are asked for: for power from current, the
    // resistance comes first and the current second.
    double (*formula)(double first, double second);
    std::string_view picture;
};

/// In the order of the menu.
constexpr DcCalculation dc_calculations[] = {
    {.title = "      CURRENT FROM POWER AND VOLTAGE",
     .layout = narrow,
     .first = {"Voltage  ", ask_divisor},
     .fix_offer = "Fix voltage for more calculations",
     .fixed_label = "Voltage fixed at  ",
     .second = {"Watts    ", ask_amount},
     .formula = dc_current_from_voltage,
     .picture = "DC CURRENT IS  ######.##"},
    {.title = "     VOLTAGE FROM POWER AND CURRENT",
     .layout = narrow,
     .first = {"Current  ", ask_divisor},
     .fix_offer = "Fix CURRENT for more calculations",
     .fixed_label = "Current fixed at  ",
     .second = {"Watts    ", ask_amount},
     .formula = dc_voltage_from_current,
     .picture = "DC VOLTAGE IS  ######.##"},
    {.title = "  CURRENT FOR A GIVEN POWER AND RESISTANCE",
     .layout = wide,
     .first = {"Resistance  ", ask_divisor},
     .fix_offer = "Fix RESISTANCE for more calculations",
     .fixed_label = "Resistance fixed at  ",
     .second = {"Watts    ", ask_amount},
     .formula = dc_current_from_resistance,
     .picture = "DC CURRENT IS  ######.##"},
    {.title = " VOLTAGE FOR A GIVEN POWER AND RESISTANCE",
     .layout = wide,
     .first = {"Resistance  ", ask_amount},
     .fix_offer = "Fix RESISTANCE for more calculations",
     .fixed_label = "Resistance fixed at  ",
     .second = {"Watts    ", ask_amount},
     .formula = dc_voltage_from_resistance,
     .picture = "DC VOLTAGE IS  ######.##"},
    {.title = "  POWER FOR GIVEN VOLTAGE AND RESISTANCE",
     .layout = wide,
     .first = {"Voltage  ", ask_amount},
     .fix_offer = "Fix VOLTAGE for more calculations",
     .fixed_label = "Voltage fixed at  ",
     .second = {"Resistance    ", ask_divisor},
     .formula = dc_power_from_voltage,
     .picture = "POWER IS  ######.##"},
    {.title = " POWER FOR GIVEN CURRENT AND RESISTANCE",
     .layout = wide,
     .first = {"Resistance  ", ask_amount},
     .fix_offer = "Fix RESISTANCE for more calculations",
     .fixed_label = "Resistance fixed at  ",
     .second = {"Current    ", ask_amount},
     .formula = dc_power_from_current,
     .picture = "POWER IS  ######.##"},
};

float ask_input(const Input& input, int row, int column) {
    return input.ask({.row = row, .column = column, .prompt = input.prompt, .blanks = 24});
}

bool offer_to_fix(kit::ScreenMode mode, const DcCalculation& calculation) {
    kit::draw_outline(mode, calculation.layout.chooser_outline);
    return kit::choose_one_of_two(12, 35, calculation.fix_offer, "CONTINUE                 ",
                                  mode) == kit::Choice::First;
}

kit::ExitChoice run_calculation(kit::ScreenMode mode, const DcCalculation& calculation) {
    const int column = calculation.layout.column;
    // These two live outside the lambda and are captured by reference, so they last from round to
    // round. Nothing sets `fixed` back to false, so a fixed value holds until this calculation is
    // left and chosen afresh.
    float first = 0;
    bool fixed = false;
    return kit::repeat_calculation(mode, [&] {
        clear_screen();
        kit::draw_triple_frame(mode, {120, 5, 520, 60});
        print_at(3, 20, calculation.title);
        kit::use_normal_colours();

        if (!fixed) {
            first = ask_input(calculation.first, 12, column);
            fixed = offer_to_fix(mode, calculation);
        }
        // Not an else branch, so that the label also appears in the round in which the value is
        // fixed. If 12 is entered and fixed, the next round skips the question, prints this line
        // again and passes 12 to the formula as its first argument.
        if (fixed) print_at(12, column, std::string(calculation.fixed_label) + plain_number(first));

        kit::use_normal_colours();
        const float second = ask_input(calculation.second, 15, column);
        kit::print_bright(
            mode, 18, column,
            kit::result_line(calculation.picture, calculation.formula(first, second)));
    });
}

}  // namespace

void run_dc_calculator(kit::ScreenMode mode) {
    while (true) {
        clear_screen();
        const int item =
            run_titled_menu(mode, "   DC  POWER CALCULATOR   ", menu_panel,
                            {.items = dc_items, .redraw = kit::MenuRedraw::MovedItems});
        if (item == return_item) return;
        // The return item has to be dealt with before this: 7 - 1 = 6 would index past the six
        // rows, 0 to 5. After a SubMenu result the loop draws the menu again.
        if (run_calculation(mode, dc_calculations[item - 1]) == kit::ExitChoice::MainMenu) return;
    }
}

}  // namespace powercalc
