/*
 * Shows the saved voltages and the bypass setting in a panel, and lets the user change them
 * through a menu laid over the same lines. panel_items gives both the display and the menu their
 * positions, and its order ties item numbers to the members in `voltages`. Edits are made on a
 * copy that is returned at the end; writing the file is left to the caller.
 */
#include "calculators/powercalc/defaults_panel.h"

#include <array>

#include "calculators/powercalc/calculation.h"
#include "kit/choosers.h"
#include "kit/labels.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace powercalc {
namespace {

using namespace platform;

constexpr int label_column = 44;
// The label of each value is 25 characters wide, so a value printed straight after it starts at 44
// + 25 = 69. Twelve columns from there reach column 80.
constexpr int value_column = 69;
constexpr int value_width = 12;

/// The voltages come first, then these two.
constexpr int bypass_item = 4;
constexpr int done_item = 5;

constexpr kit::MenuItem panel_items[] = {
    {10, label_column, "  DELTA VOLTAGE....... = ", "* DELTA VOLTAGE"},
    {11, label_column, "  STAR VOLTAGE........ = ", "* STAR VOLTAGE"},
    {12, label_column, "  SINGLE PHASE VOLTAGE = ", "* SINGLE PHASE VOLTAGE"},
    {14, label_column, "  BYPASS DEFAULTS..... = ", "* BYPASS DEFAULTS"},
    {16, label_column, "  NO MORE CHANGES", "* NO MORE CHANGES"},
};
constexpr auto value_items = std::span(panel_items).first<bypass_item>();

constexpr std::array voltages{&SupplyDefaults::delta_volts, &SupplyDefaults::star_volts,
                              &SupplyDefaults::single_phase_volts};

// Item numbers start at 1: item 2 takes index 1 in both tables, the star voltage line and
// star_volts.
void ask_voltage(SupplyDefaults& supply, int item) {
    const kit::MenuItem& line = panel_items[item - 1];
    supply.*voltages.at(item - 1) = ask_amount({.row = line.row,
                                                .column = line.column,
                                                .prompt = line.text,
                                                .blanks = value_width,
                                                .blanks_column = value_column});
    // An entry such as 415.000 is longer than the number that will be printed over it.
    print_blanks(line.row, value_column, value_width);
}

std::string ask_bypass(kit::ScreenMode mode) {
    kit::draw_outline(mode, {140, 260, 340, 300});
    const kit::Choice choice =
        kit::choose_one_of_two(20, 20, "BYPASS DEFAULT    ", "USE DEFAULT VALUES", mode);
    print_blanks(17, 65, 8);
    print_blanks(20, 20, 2);
    print_blanks(21, 20, 2);
    // The space after NO makes it as long as YES, so it covers the old word when the panel is
    // printed over itself.
    return choice == kit::Choice::First ? "YES" : "NO ";
}

void remove_bypass_chooser(kit::ScreenMode mode) {
    if (mode.has_graphics()) return kit::clear_area(mode, {140, 260, 340, 300});
    for (int row = 19; row <= 22; ++row)
        print_blanks(row, 10, 52);
}

}  // namespace

void show_defaults_panel(kit::ScreenMode mode, const SupplyDefaults& supply) {
    if (mode.has_graphics()) draw_box({325, 85, 605, 240}, Colour::Yellow);
    kit::print_bright(mode, 8, label_column, "         DEFAULT VALUES ");
    for (std::size_t index = 0; index < value_items.size(); ++index) {
        const kit::MenuItem& line = value_items[index];
        print_at(line.row, line.column, line.text);
        print_text(index < voltages.size() ? plain_number(supply.*voltages[index]) : supply.bypass);
    }
}

// `supply` is a copy, and the lambda holds a reference to it, so the panel shows each change when
// the menu is next run.
SupplyDefaults edit_defaults_panel(kit::ScreenMode mode, SupplyDefaults supply) {
    kit::Menu menu{.items = panel_items,
                   .before_items = [&] { show_defaults_panel(mode, supply); }};
    for (int item = kit::run_menu(mode, menu); item != done_item;
         item = kit::run_menu(mode, menu)) {
        if (item == bypass_item)
            supply.bypass = ask_bypass(mode);
        else
            ask_voltage(supply, item);
        // Makes the item just changed the default when the menu is run again.
        menu.default_item = item;
    }
    remove_bypass_chooser(mode);
    return supply;
}

}  // namespace powercalc
