/*
 * Runs the AC menu: it reads the saved supply settings, shows them beside the menu, lets the user
 * change them, and starts the chosen calculation with them. open_calculator covers one such pass,
 * and its result tells run_ac_calculator whether to make another. The caller's `saved` is
 * refreshed after the reading and after every write, so the calculations use the settings on file.
 */
#include "calculators/powercalc/ac_calculator.h"

#include "calculators/powercalc/ac_calculations.h"
#include "calculators/powercalc/calculation.h"
#include "calculators/powercalc/defaults_panel.h"
#include "kit/colours.h"
#include "platform/console.h"

namespace powercalc {
namespace {

using namespace platform;

// Numbered from 1 in the order of ac_items, because choose_item casts the menu's item number
// straight to this type.
enum class AcItem { ChangeDefaults = 1, FromPower, FromVoltAmps, Correction, Return };

constexpr kit::MenuItem ac_items[] = {
    {8, 7, "   CHANGE DEFAULT SETTINGS   ", " * CHANGE DEFAULT SETTINGS   "},
    {10, 7, "   CURRENT FROM POWER        ", " * CURRENT FROM POWER        "},
    {12, 7, "   CURRENT FROM VOLT-AMPS    ", " * CURRENT FROM VOLT-AMPS    "},
    {14, 7, "   POWER FACTOR CORRECTION   ", " * POWER FACTOR CORRECTION   "},
    {16, 7, "   RETURN TO SUB-MENU        ", " * RETURN TO SUB-MENU        "},
};
constexpr kit::Panel menu_panel{
    {30, 80, 300, 245}, Colour::Cyan, Colour::BrightWhite, {5, 5, 265, 160}};

AcItem choose_item(kit::ScreenMode mode) {
    const kit::Menu menu{.items = ac_items,
                         .redraw = kit::MenuRedraw::MovedItems,
                         .before_items = [] { kit::use_normal_colours(); }};
    return static_cast<AcItem>(
        run_titled_menu(mode, "   AC  POWER CALCULATOR   ", menu_panel, menu));
}

// Star or delta is asked only for three phase; single phase returns at once.
Connection choose_connection(kit::ScreenMode mode) {
    kit::draw_outline(mode, {80, 260, 230, 300});
    if (kit::choose_one_of_two(20, 12, "THREE PHASE ", "SINGLE PHASE", mode) == kit::Choice::Second)
        return Connection::SinglePhase;
    kit::draw_outline(mode, {420, 260, 530, 300});
    return kit::choose_one_of_two(20, 55, "STAR", "DELTA", mode) == kit::Choice::First
               ? Connection::Star
               : Connection::Delta;
}

/// From the reading of the file to the end of one kind of calculation.
kit::ExitChoice open_calculator(kit::ScreenMode mode, SupplyDefaults& saved) {
    clear_screen();
    PowerDefaultsFile file = read_power_defaults();
    saved = file.supply;
    show_defaults_panel(mode, saved);

    AcItem item = choose_item(mode);
    while (item == AcItem::ChangeDefaults) {
        // Only the supply part is replaced and the whole record is written back, so its other
        // contents stay as they were read. `saved` follows after the write.
        file.supply = edit_defaults_panel(mode, saved);
        write_power_defaults(file);
        saved = file.supply;
        item = choose_item(mode);
    }
    switch (item) {
        case AcItem::FromPower: return current_from_power(mode, saved, choose_connection(mode));
        case AcItem::FromVoltAmps:
            return current_from_volt_amps(mode, saved, choose_connection(mode));
        case AcItem::Correction: return power_factor_correction(mode);
        // The return item ends up here; any result but SubMenu ends the loop in run_ac_calculator.
        default: return kit::ExitChoice::MainMenu;
    }
}

}  // namespace

void run_ac_calculator(kit::ScreenMode mode, SupplyDefaults& saved) {
    while (open_calculator(mode, saved) == kit::ExitChoice::SubMenu) {
    }
}

}  // namespace powercalc
