/*
 * Acts out one unit conversion: two units are marked in their lists, a level is drawn and shown,
 * and the converted level is printed beside it. The unit's number ties the steps together, since
 * it picks the marked menu item, the range of the level and the texts on the result row. The draws
 * run in a fixed order, source unit, target unit, level and perhaps frequency, and the screen
 * steps between them rely on what was drawn before.
 */
#include "calcmain/converter_screen.h"

#include <vector>

#include "calcmain/demo_input.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/picture.h"

namespace calcmain {
namespace {

using namespace platform;

struct ListItem {
    std::string_view text;
    std::string_view marked_text;
    std::string_view name{};
    std::string_view prompt{};
};

/// The units in the order of Unit, and two items that the tour never picks.
constexpr ListItem list_items[] = {
    {"  dBm", "* dBm", "dBm", "dBm "},
    {"  uV", "* uV", "uV", "uV "},
    {"  dBuV/m", "* dBuV/m", "dBuV/m", "dBuV/M "},
    {"  uV/m", "* uV/m", "uV/m", "uV/m "},
    {"  dBuV", "* dBuV", "dBuV", "dBuV "},
    {"  watts", "* watts", "watts", "watts "},
    {"  Imp.", "* Imp."},
    {"  EXIT", "* EXIT"},
};
// Relies on Unit counting from 1 and ending with Watts, so that a draw from 1 to 6 stops short of
// the last two items.
constexpr int unit_count = static_cast<int>(Unit::Watts);

const ListItem& item_of(Unit unit) {
    return list_items[static_cast<int>(unit) - 1];
}

struct UnitList {
    int column;
    std::string_view heading;
    Rect outline;
};

constexpr UnitList from_list{20, "CONVERT", {140, 100, 230, 230}};
constexpr UnitList to_list{45, "   TO", {335, 100, 425, 230}};

void show_unit_list(const kit::ColorConfigFile& settings, const UnitList& list, Unit marked) {
    std::vector<kit::MenuItem> items;
    int row = 9;
    // The eight items fill rows 9 to 16, below the heading in row 7.
    for (const ListItem& item : list_items)
        items.push_back({row++, list.column, item.text, item.marked_text});
    print_at(7, list.column, list.heading);
    show_choice(settings, items, list.outline, static_cast<int>(marked));
    wait_seconds(2);
}

Unit random_unit() {
    return static_cast<Unit>(random_whole(unit_count, 1));
}

/// The next unit in the list stands in for the one that is taken; for the last, the one before.
Unit random_unit_other_than(Unit taken) {
    // There is no second draw on a clash, which keeps the count of pseudo-random numbers fixed. If
    // uV is taken and drawn again, the result is dBuV/m.
    const Unit drawn = random_unit();
    if (drawn != taken) return drawn;
    // One past Watts would be the "Imp." item, which has no name or prompt.
    return taken == Unit::Watts ? Unit::Dbuv : static_cast<Unit>(static_cast<int>(taken) + 1);
}

float random_level(Unit unit) {
    // Gives -50 to 49 for dBm, 1 to 99 for linear units, which must not be 0 where a logarithm is
    // taken, and 0 to 99 for the rest.
    if (unit == Unit::Dbm) return random_whole(100, -50);
    return is_linear(unit) ? random_nonzero(100) : random_whole(100);
}

void print_power(float watts) {
    if (watts >= 0.001F) {
        // Small values get more decimals: 0.05 would keep a single significant digit in the
        // two-decimal picture.
        print_at(20, 20, format_picture(watts >= 0.1F ? "= ########.## " : "= #.##### ", watts));
        print_at(20, 40, item_of(Unit::Watts).name);
        return;
    }
    const float microwatts = watts * 1000000;
    // Eight decimals would show 3e-9 microwatts as 0, so such values get twelve.
    const std::string_view picture =
        microwatts > 1e-8 ? "= #####.######## microwatts" : "= #.############ microwatts";
    print_at(20, 20, format_picture(picture, microwatts));
}

}  // namespace

void demonstrate_converter(const kit::ColorConfigFile& settings) {
    const std::string title = format_picture(
        "CONVERTS FIELD STRENGTH UNITS BASED ON ####.# OHM TERMINATION", standard_termination_ohms);
    kit::show_framed_title(settings.mode, {50, 5, 590, 60}, {{3, 12, title}});

    show_unit_list(settings, from_list, Unit::Dbm);
    const Unit from = random_unit();
    show_unit_list(settings, from_list, from);
    // The second list opens with the source unit still marked, and then the mark moves to the
    // target.
    show_unit_list(settings, to_list, from);
    const Unit to = random_unit_other_than(from);
    show_unit_list(settings, to_list, to);

    print_blanks(18, 2, 60);
    print_blanks(20, 1, 46);
    print_blanks(22, 1, 45);
    const float level = fs_demo_value(from);
    // The frequency takes a pseudo-random number only for pairs that need it; the others pass 0.
    const float frequency_mhz = needs_frequency(from, to) ? fs_demo_frequency() : 0;
    show_converted_level(settings.mode, to, convert_level(from, to, level, frequency_mhz));
}

float fs_demo_value(Unit unit) {
    const float level = random_level(unit);
    show_entry({20, 5, item_of(unit).prompt, 28}, level);
    return level;
}

float fs_demo_frequency() {
    const float frequency_mhz = random_whole(1000, 1);
    print_at(21, 5, "Frequency in Mhz");
    print_line(plain_number(frequency_mhz));
    wait_seconds(1);
    return frequency_mhz;
}

void show_converted_level(kit::ScreenMode mode, Unit unit, float level) {
    print_blanks(20, 24, 41);
    kit::use_bright_colours(mode);
    if (unit == Unit::Watts) {
        print_power(level);
    } else {
        print_at(20, 20, format_picture("= #########.## ", level));
        print_at(20, 37, item_of(unit).name);
    }
    kit::use_normal_colours(mode);
}

}  // namespace calcmain
