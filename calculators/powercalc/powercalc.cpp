/*
 * Shows the main menu and starts the calculator that the user picks. One State, filled at
 * start-up, is passed by reference through each pass of the menu, so a changed gauge outlasts a
 * restart. Toggling the gauge stays within the menu and also rewrites the defaults file; the other
 * items leave the menu for a calculator or end the program.
 */
#include "calculators/powercalc/powercalc.h"

#include "calculators/cable_table.h"
#include "calculators/powercalc/ac_calculator.h"
#include "calculators/powercalc/cable_resistance.h"
#include "calculators/powercalc/cable_selection.h"
#include "calculators/powercalc/dc_calculator.h"
#include "calculators/powercalc/power_defaults.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/labels.h"
#include "kit/menu.h"
#include "kit/messages.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"

namespace powercalc {
namespace {

using namespace platform;

struct State {
    kit::ScreenMode mode;
    PowerDefaultsFile defaults;
    calculators::CableTable cables{};
};

// The values are the places in power_items, counted from 1, because the menu's result is cast
// straight to this type. A new or moved item needs both lists changed together.
enum class PowerItem { ToggleGauge = 1, CableSelection, CableResistance, AcPower, DcPower, Leave };

// Both texts of an item are 35 characters wide, so drawing one over the other leaves nothing
// behind.
constexpr kit::MenuItem power_items[] = {
    {8, 23, "      CHANGE METRIC/AWG GUAGES     ", "    * CHANGE METRIC/AWG GUAGES     "},
    {10, 23, "          CABLE SELECTION          ", "        * CABLE SELECTION          "},
    {12, 23, "    CABLE RESISTANCE CALCULATOR    ", "  * CABLE RESISTANCE CALCULATOR    "},
    {14, 23, "        AC POWER CALCULATOR        ", "      * AC POWER CALCULATOR        "},
    {16, 23, "        DC POWER CALCULATOR        ", "      * DC POWER CALCULATOR        "},
    {18, 23, "            MAIN MENU              ", "          * MAIN MENU              "},
};
constexpr kit::Panel menu_panel{{130, 85, 500, 265}, Colour::Red, Colour::Blue, {5, 5, 365, 175}};

void draw_menu_backdrop(kit::ScreenMode mode) {
    // Esc may have left any view port in force.
    if (mode.has_graphics()) reset_view_port();
    clear_screen();
    set_screen_mode(mode.rounded());
    kit::draw_panel(mode, kit::wide_banner);
    kit::print_bright(mode,
                      {{2, 31, " POWER CALCULATIONS "}, {4, 26, " (Use Arrow Keys to Select) "}});
    kit::draw_panel(mode, menu_panel);
    // Gives the whole screen back after the last panel, since choose_item places its frame in
    // whole-screen coordinates.
    if (mode.has_graphics()) reset_view_port();
}

PowerItem choose_item(const State& state, PowerItem first_marked) {
    // Reads the gauge through the reference whenever it is called, so it shows the new name after
    // a toggle.
    const auto show_gauge = [&](int /*cursor*/) {
        kit::draw_triple_frame(state.mode, {130, 285, 500, 340});
        print_at(23, 31, "WIRE GUAGE : " + state.defaults.gauge);
    };
    return static_cast<PowerItem>(
        kit::run_menu(state.mode, {.items = power_items,
                                   .default_item = static_cast<int>(first_marked),
                                   .redraw = kit::MenuRedraw::MovedItems,
                                   .after_items = show_gauge}));
}

void toggle_gauge(PowerDefaultsFile& defaults) {
    // Any text other than "AWG" turns into "METRIC", so an unknown gauge read from the file
    // becomes a known one after a single toggle.
    defaults.gauge = defaults.gauge == "AWG" ? "METRIC" : "AWG";
    // "WIRE GUAGE : METRIC" takes 19 cells. Without the blanks, the shorter "AWG" would leave
    // "RIC" standing behind it.
    print_blanks(23, 31, 19);
    write_power_defaults(defaults);
}

// Both cable calculators have the signature of select_cable_size, so either can be passed here. A
// gauge name that is not recognised runs neither: the user gets the message and must toggle the
// gauge first.
void run_cable_calculator(State& state, decltype(select_cable_size) calculator) {
    const auto system = calculators::gauge_system_named(state.defaults.gauge);
    if (!system) {
        clear_screen();
        kit::flash_message({.row = 12,
                            .column = 14,
                            .text = "THE WIRE GAUGE IS NEITHER METRIC NOR AWG: CHANGE IT FIRST",
                            .seconds = 2});
    } else if (calculator(state.mode, *system, state.cables) == kit::ExitChoice::MainMenu) {
        end_program();
    }
}

void run_power_menu(State& state) {
    draw_menu_backdrop(state.mode);
    PowerItem item = choose_item(state, PowerItem::Leave);
    // Toggling needs no new backdrop, and passing the item back keeps it marked, so that Enter can
    // be pressed repeatedly.
    while (item == PowerItem::ToggleGauge) {
        toggle_gauge(state.defaults);
        item = choose_item(state, item);
    }
    switch (item) {
        case PowerItem::CableSelection: return run_cable_calculator(state, select_cable_size);
        case PowerItem::CableResistance: return run_cable_calculator(state, cable_resistance);
        case PowerItem::AcPower: return run_ac_calculator(state.mode, state.defaults.supply);
        case PowerItem::DcPower: return run_dc_calculator(state.mode);
        // Takes Leave; ToggleGauge cannot arrive here, as the loop above has dealt with it.
        default: end_program();
    }
}

}  // namespace

void run() {
    // The state lives outside the repeated function, so the files are read once and not at each
    // restart.
    State state{kit::read_color_config_file("col$").mode, read_power_defaults()};
    set_screen_mode(graphics_mode);
    kit::repeat_from_restart_point([&state] { run_power_menu(state); });
}

}  // namespace powercalc
