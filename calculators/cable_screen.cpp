/*
 * Prints the parts of the cable selection's screen and leaves the choice of a cable to find_cable.
 * The layout menu carries its frame and the extra lines of its first item as callbacks, so they
 * are drawn when the menu code runs them. The parts share one screen at fixed places: the layouts
 * on the left, the current from column 50, and the result from row 21 down, so moving one means
 * checking the others.
 */
#include "calculators/cable_screen.h"

#include <string>

#include "kit/colours.h"
#include "kit/frames.h"
#include "kit/labels.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace calculators {
namespace {

using namespace platform;

// The items follow the order of CableLayout, so that an item's number is the value of its layout.
// Rows 6 and 7 stay free for the rest of the first item.
constexpr kit::MenuItem layout_items[] = {
    {5, 4, "  SINGLE CABLE - Loose on Tray        ", "* SINGLE CABLE - Loose on Tray        "},
    {9, 4, "  CABLE PAIR - Touching on Cable Tray ", "* CABLE PAIR - Touching on Cable Tray "},
    {10, 4, "  CABLE PAIR - Conduit in Air         ", "* CABLE PAIR - Conduit in Air         "},
    {11, 4, "  CABLE PAIR - Conduit, Insulated     ", "* CABLE PAIR - Conduit, Insulated     "},
    {12, 4, "  CABLE PAIR - Buried Conduit         ", "* CABLE PAIR - Buried Conduit         "},
    {13, 4, "  CABLE PAIR - Unprotected in Ground  ", "* CABLE PAIR - Unprotected in Ground  "},
};
constexpr int single_cable_item = static_cast<int>(CableLayout::Single);

void draw_layout_frame(kit::ScreenMode mode) {
    print_blanks(12, 48, 20);
    print_blanks(13, 48, 20);
    kit::draw_triple_frame(mode, {5, 5, 350, 200});
    // Without graphics the frame has no inner lines; with them, one sets off the heading and the
    // other parts the single cable from the pairs.
    if (mode.has_graphics()) {
        draw_line({15, 50}, {340, 50}, Colour::BrightWhite);
        draw_line({15, 103}, {340, 103}, Colour::BrightWhite);
    }
    kit::print_bright(mode, 3, 4, "             CABLE LAYOUT             ");
}

/// The first item runs on over two more lines, which light up with it.
void continue_single_cable_item(kit::ScreenMode mode, int cursor) {
    // The normal colours come back at the end in either case, so the highlight does not spread to
    // later text.
    if (cursor == single_cable_item) kit::use_bright_colours(mode);
    print_at(6, 4, "               - Directly Buried      ");
    print_at(7, 4, "               - Individual Conduit   ");
    kit::use_normal_colours(mode);
}

std::string cable_line(const CableTable& table, GaugeSystem system, int row) {
    if (system == GaugeSystem::Metric)
        return format_picture("Cable sq mm  ###.# ", table[row].size_sq_mm);
    // An AWG table holds two kinds of name: gauge numbers up to last_gauge_row and sizes in
    // circular mils after it, so the row decides the label.
    return (row <= last_gauge_row ? "AWG   " : "Circ. mils ") + table[row].name;
}

// A failure takes rows 21 and 22 from column 5, whatever place the caller gave for the cable, and
// gets no box.
void show_failure(std::string_view first_line, std::string_view second_line) {
    print_at(21, 5, first_line);
    print_at(22, 5, second_line);
    beep();
}

}  // namespace

void show_selection_title(kit::ScreenMode mode, GaugeSystem system) {
    const std::string_view task =
        system == GaugeSystem::Metric ? "DETERMINE METRIC CABLE" : "DETERMINE AWG CABLE";
    kit::print_bright(mode, {{2, 52, task}, {3, 52, "FOR A GIVEN CURRENT"}});
}

// The callbacks hold the mode by value because the menu outlives this call, and a reference to the
// parameter would dangle.
kit::Menu layout_menu(kit::ScreenMode mode) {
    return {.items = layout_items,
            .default_item = single_cable_item,
            .before_items = [mode] { draw_layout_frame(mode); },
            .after_items = [mode](int cursor) { continue_single_cable_item(mode, cursor); }};
}

// Thirty blanks from column 50 reach column 79, enough to wipe an earlier entry.
void prepare_current_place() {
    print_blanks(current_place.row, current_place.column, 30);
    print_at(current_place.row + 1, current_place.column, "               (amps)");
}

void show_cable_choice(kit::ScreenMode mode, const CableTable& table, GaugeSystem system,
                       CableChoice choice, const CableLinePlace& place) {
    kit::use_bright_colours(mode);
    if (choice.verdict == CableVerdict::VoltageDropNotMet) {
        show_failure("VOLTAGE DROP CANNOT BE ACHIEVED", "     WITH STANDARD CABLES");
    } else if (choice.verdict == CableVerdict::CurrentNotMet) {
        show_failure("CURRENT CAPACITY CANNOT BE", "MET WITH STANDARD CABLES");
    } else {
        kit::draw_outline(mode, place.outline);
        print_at(21, place.column, cable_line(table, system, choice.row));
        // This note tells the user that the current alone would have allowed a smaller cable.
        if (choice.verdict == CableVerdict::ChosenByVoltageDrop)
            print_at(23, place.column, "* VOLTAGE LIMITED");
    }
    kit::use_normal_colours(mode);
}

}  // namespace calculators
