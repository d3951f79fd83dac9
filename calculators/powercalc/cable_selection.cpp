/*
 * Finds a cable size for a layout, a current and, if wanted, a limit on voltage drop. Each round
 * collects these in a CableDemand, loads the table, and passes the outcome of find_cable to
 * show_cable_choice.
 */
#include "calculators/powercalc/cable_selection.h"

#include "calculators/cable_screen.h"
#include "calculators/cable_search.h"
#include "calculators/powercalc/calculation.h"
#include "kit/calculation.h"
#include "platform/console.h"

namespace powercalc {
namespace {

using namespace calculators;

constexpr CableLinePlace cable_line_place{13, {75, 265, 265, 305}};

// An empty result means that the user chose to go on without a limit. Braces evaluate their
// initialisers in order, so the drop is asked for before the length.
std::optional<VoltageDropLimit> ask_voltage_drop_limit(kit::ScreenMode mode) {
    kit::draw_outline(mode, {390, 110, 595, 145});
    if (kit::choose_one_of_two(9, 50, "Voltage drop limited", "Continue", mode) ==
        kit::Choice::Second)
        return std::nullopt;
    return VoltageDropLimit{.volts = ask_amount({13, 50, "Voltage drop", 28}),
                            .length_m = ask_amount({15, 50, "Cable length (m)", 28})};
}

CableDemand ask_demand(kit::ScreenMode mode) {
    const auto layout = static_cast<CableLayout>(kit::run_menu(mode, layout_menu(mode)));
    const float current_a = ask_amount({.row = current_place.row,
                                        .column = current_place.column,
                                        .prompt = "Current to be carried",
                                        .before_attempt = prepare_current_place});
    return {layout, current_a, ask_voltage_drop_limit(mode)};
}

}  // namespace

kit::ExitChoice select_cable_size(kit::ScreenMode mode, GaugeSystem system, CableTable& table) {
    return kit::repeat_calculation(mode, [&] {
        platform::clear_screen();
        show_selection_title(mode, system);
        const CableDemand demand = ask_demand(mode);
        // The table is loaded with for_selection set, for the full cable count of the system,
        // before find_cable searches it.
        table = load_cable_table(system, cable_count(system), /*for_selection=*/true, table);
        show_cable_choice(mode, table, system, find_cable(table, system, demand), cable_line_place);
    });
}

}  // namespace powercalc
