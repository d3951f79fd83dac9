/*
 * Types keys into powercalc's two cable calculators and checks the screen, the flashed messages,
 * the tones and the exit code. Key strings are built up from the menu items in powercalc_keys, and
 * ProgramRun::type hands back the running program, so typing and checking chain together. Where
 * one run goes through a table of cases, a case has to leave its result behind with "more" before
 * the next one types, or the later keys land in the wrong menu. Tests that need known table values
 * write their own MetCab before the program reads it.
 */
#include <filesystem>

#include "calculators/powercalc/powercalc.h"
#include "tests/calculators/powercalc/menu_keys.h"
#include "tests/support/program_run.h"

namespace {

using namespace powercalc_keys;
using platform::Colour;

using CableSelection = ProgramTest;
using CableResistance = ProgramTest;

// Escape matters here: after the toggle the highlight stays on the gauge item, and the item
// strings count down from the last item. Without it a following cable_selection would choose the
// wrong line.
const std::string use_awg = toggle_gauge + escape;

// Answers the question after the current with its second choice, so no voltage or length is asked
// for.
std::string unlimited(const std::string& amps) {
    return entry(amps) + second_choice;
}

// Takes the first choice instead, which opens two more fields, the permitted voltage drop and then
// the length.
std::string limited(const std::string& amps, const std::string& volts, const std::string& metres) {
    return entry(amps) + first_choice + entry(volts) + entry(metres);
}

// One pass through the calculator: the keys from the list of layouts to the result, and what must
// then be seen and heard.
struct Selection {
    std::string keys;
    std::vector<std::string> rows;  ///< 21 to 23, from column 5
    std::size_t beeps = 0;
};

// Expects the calculator to be open at its list of layouts and brings it back there after each
// selection.
void expect_selections(ProgramRun& program, std::initializer_list<Selection> selections) {
    for (const Selection& selection : selections) {
        program.type(selection.keys);
        for (std::size_t line = 0; line < 3; ++line) {
            // Rows that a case leaves out are expected to be blank, and the padding to 40 columns
            // makes the check cover what follows the text. A longer message left over from the
            // selection before would fail here.
            std::string text = line < selection.rows.size() ? selection.rows[line] : "";
            text.resize(40, ' ');
            EXPECT_TRUE(program.screen().shows(21 + line, 5, text));
        }
        EXPECT_EQ(program.host.tones.size(), selection.beeps);
        // Typed after the checks, since it clears the result away for the next selection.
        program.type(more);
    }
}

// Pins both sides of the limits: 661 A still gets the 630.0 cable while 662 A gets none and beeps.
// With a limit of 2 volts over 100 metres, 50 A needs the same 50.0 that 100 A needs without one,
// so the drop decides the size and the third row says so.
TEST_F(CableSelection, ShowsAMetricCableOrWhyThereIsNone) {
    ProgramRun program(powercalc::run);
    expect_selections(
        program.type(cable_selection),
        {{enter + unlimited("100"), {"        Cable sq mm   50.0"}},
         {times(3, down) + enter + unlimited("100"), {"        Cable sq mm   95.0"}},
         {enter + unlimited("0"), {"        Cable sq mm    0.0"}},
         {enter + limited("50", "2", "100"),
          {"        Cable sq mm   50.0", "", "        * VOLTAGE LIMITED"}},
         {enter + unlimited("661"), {"        Cable sq mm  630.0"}},
         {enter + unlimited("662"), {"CURRENT CAPACITY CANNOT BE", "MET WITH STANDARD CABLES"}, 1},
         {enter + limited("100", ".038", "10"),
          {"VOLTAGE DROP CANNOT BE ACHIEVED", "     WITH STANDARD CABLES"},
          1}});
}

// One ampere separates the two ways of naming a size: 203 A ends on gauge 4/0, and 204 A moves on
// to 250000 circular mils.
TEST_F(CableSelection, NamesGaugesAndCircularMils) {
    ProgramRun program(powercalc::run);
    expect_selections(program.type(use_awg + cable_selection),
                      {{enter + unlimited("203"), {"        AWG   4/0"}},
                       {enter + unlimited("204"), {"        Circ. mils 250000"}},
                       {enter + limited("100", ".037", "10"),
                        {"        Circ. mils 1000000", "", "        * VOLTAGE LIMITED"}}});
}

// Row 7 is the third line of the first layout, whose star is on row 5. It must be bright while
// that layout is chosen and turn yellow when the highlight leaves, here by going up from the first
// layout to the one at row 13.
TEST_F(CableSelection, LightsAllThreeLinesOfTheFirstLayout) {
    ProgramRun program(powercalc::run);
    EXPECT_TRUE(program.type(cable_selection).screen().shows(5, 4, "* SINGLE CABLE"));
    EXPECT_EQ(program.screen().colour_at(7, 21), Colour::BrightWhite);
    EXPECT_TRUE(program.type(up).screen().shows(13, 4, "* CABLE PAIR - Unprotected in Ground"));
    EXPECT_EQ(program.screen().colour_at(7, 21), Colour::Yellow);
}

TEST_F(CableSelection, RefusesBadEntriesAndReadsTheTableForEverySelection) {
    ProgramRun program(powercalc::run);
    // Both bad values go into the same field, which asks again after each, so the 5 that follows
    // is the current used. A 1 with 39 zeros is above the 32-bit limit of about 3.4E38.
    program.type(cable_selection + enter + entry("-1") + entry(huge + "0") + unlimited("5"));
    EXPECT_TRUE(program.host.flashed(22, 5, "the input must be a real positive number"));
    EXPECT_TRUE(program.host.flashed(22, 5, "the number is too large"));
    EXPECT_TRUE(program.screen().shows(21, 13, "Cable sq mm    1.0"));

    // Changes the table while the program runs. Every row now offers size 7 for up to 10 A, so 5 A
    // can give 7.0 only if the file is read again.
    write_file("MetCab", times(20, "7,10,1\r\n"));
    program.type(more + enter + unlimited("5"));
    EXPECT_TRUE(program.screen().shows(21, 13, "Cable sq mm    7.0"));
}

TEST_F(CableSelection, BothCableCalculatorsLeaveToThePowerMenuOrEndTheProgram) {
    for (const std::string& calculator : {cable_selection, resistance_calculator}) {
        // The same keys suit both calculators: first entry of the list, 5 as the current or the
        // length, then the second choice, which asks for nothing more.
        const std::string calculation = calculator + enter + entry("5") + second_choice;
        ProgramRun program(powercalc::run);
        EXPECT_TRUE(program.type(calculation + sub_menu).screen().shows(" POWER CALCULATIONS "));
        // Typed in the same run, so it also shows that the power menu came back with its highlight
        // on the last item, where the calculator strings start counting.
        EXPECT_EQ(program.type(calculation + main_menu).exit_code(), 0);
    }
}

// The third column is ohms per 1000 metres, so 200 metres at .5 give 0.1. A temperature multiplies
// this by 1 + 0.00393 * (t - 40): 140 degrees give 0.1 * 1.393 = 0.1393, and 2000 metres at 0
// degrees give 1 - 0.1572 = 0.8428. The -5 is refused and asked for again. A percent sign marks a
// number too wide for its field.
TEST_F(CableResistance, ScalesByLengthAndTemperature) {
    // The first row differs from the others, so a calculation that ignored the chosen cable would
    // not give the expected values.
    write_file("MetCab", "1,9,7\r\n" + times(16, "35,96,.5\r\n"));
    const struct {
        std::string keys;
        const char* line;
    } cases[] = {
        {entry("200") + second_choice, "Resistance =    0.1000"},
        {entry("200") + first_choice + entry("140"), "Resistance =    0.1393"},
        {entry("2000") + first_choice + entry("-5") + entry("0"), "Resistance =    0.8428"},
        {entry("30000000") + second_choice, "Resistance = %15000.00"},
        {entry(huge) + first_choice + entry(huge), "THE RESULT IS TOO LARGE"},
    };
    ProgramRun program(powercalc::run);
    program.type(resistance_calculator);
    std::filesystem::remove("MetCab");  // further calculations do not read it again
    for (const auto& c : cases) {
        // The down key steps off the odd first row. Any row below it gives the same result.
        EXPECT_TRUE(program.type(down + enter + c.keys).screen().shows(20, 24, c.line));
        program.type(more);
    }
}

TEST_F(CableResistance, ScrollsItsListInBothScreenModes) {
    for (const char* settings : {"9,1\r\n", "0,1\r\n"}) {
        write_file("Col$", settings);
        // Needed in both rounds, because the gauge toggle further down saves AWG in this file and
        // the second round must start from metric again.
        write_file("ELECDATA", "400,400,230,\"NO \",\"METRIC\"\r\n");
        ProgramRun program(powercalc::run);
        // Ten downs reach the eleventh entry while rows 4 to 13 show ten, so the list has scrolled
        // by one and its second entry, 1.5, is on top.
        program.type(resistance_calculator + times(10, down));
        EXPECT_TRUE(program.screen().shows(4, 5, "      1.5 "));
        EXPECT_TRUE(program.screen().shows(13, 5, "*     70 "));
        EXPECT_TRUE(program.type(times(20, down)).screen().shows(13, 5, "*     300 "));

        program.type(escape + use_awg + resistance_calculator + times(40, down));
        EXPECT_TRUE(program.screen().shows(13, 5, "*    2000000"));
        // Going up moves the highlight to the top row first and then scrolls, so 28 is starred on
        // row 4 with 10 nine rows below it.
        program.type(times(32, up));
        EXPECT_TRUE(program.screen().shows(4, 5, "*    28     "));
        EXPECT_TRUE(program.screen().shows(13, 5, "     10     "));
    }
}

}  // namespace
