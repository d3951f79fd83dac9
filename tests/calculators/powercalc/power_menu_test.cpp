/*
 * Checks powercalc's opening menu, the gauge setting it saves in ELECDATA, what happens when data
 * files are missing or short, and that the calculators also work in text mode. The tests start the
 * program on the files in the current directory, after altering them where needed, type from the
 * menu's last item and then look at the screen, the files or the exit code. The item strings rely
 * on that starting point, which Escape restores.
 */
#include <filesystem>

#include "calculators/powercalc/powercalc.h"
#include "tests/calculators/powercalc/menu_keys.h"
#include "tests/support/program_run.h"

namespace {

using namespace powercalc_keys;
using platform::Colour;

using PowerMenu = ProgramTest;

TEST_F(PowerMenu, OpensOnTheItemThatEndsTheProgram) {
    ProgramRun program(powercalc::run);
    EXPECT_TRUE(program.screen().shows(2, 31, " POWER CALCULATIONS "));
    EXPECT_TRUE(program.screen().shows(18, 33, "* MAIN MENU"));
    EXPECT_TRUE(program.screen().shows(23, 31, "WIRE GUAGE : METRIC"));
    EXPECT_EQ(program.screen().pixel(132, 87), Colour::Red);
    EXPECT_EQ(program.screen().pixel(130, 300), Colour::LightBlue);

    // A character that belongs to no item takes the star away, and Escape then puts it back on the
    // last item wherever the highlight was.
    EXPECT_FALSE(program.type("x").screen().shows("*"));
    EXPECT_TRUE(program.type(up + escape).screen().shows(18, 33, "* MAIN MENU"));
    EXPECT_EQ(program.type(enter).exit_code(), 0);
}

TEST_F(PowerMenu, TogglesTheGaugeAndSavesIt) {
    ProgramRun program(powercalc::run);
    // The blanks after AWG must overwrite the rest of the longer word METRIC.
    EXPECT_TRUE(program.type(toggle_gauge).screen().shows(23, 31, "WIRE GUAGE : AWG   "));
    EXPECT_EQ(read_file("ELECDATA"), "400,400,230,\"NO \",\"AWG\"\r\n");

    // A bare Enter toggles again because the highlight has stayed on the gauge item. The file is
    // written at each toggle, with its other four values kept.
    program.type(enter);
    EXPECT_EQ(read_file("ELECDATA"), "400,400,230,\"NO \",\"METRIC\"\r\n");
}

// A hard link is a second name for the same stored file. Writing in place would change what "old"
// reads too, while putting a new file under the name leaves the old contents behind the link.
TEST_F(PowerMenu, ReplacesTheFileInsteadOfWritingIntoIt) {
    const std::string before = read_file("ELECDATA");
    std::filesystem::create_hard_link("ELECDATA", "old");
    ProgramRun(powercalc::run).type(toggle_gauge);
    EXPECT_NE(read_file("ELECDATA"), before);
    EXPECT_EQ(read_file("old"), before);
}

TEST_F(PowerMenu, AnUnknownGaugeClosesTheCableCalculatorsUntilItIsToggled) {
    write_file("ELECDATA", "400,400,230,\"NO \",\"SWG\"\r\n");
    ProgramRun program(powercalc::run);
    for (const std::string& calculator : {cable_selection, resistance_calculator}) {
        EXPECT_TRUE(program.type(calculator).host.flashed("NEITHER METRIC NOR AWG"));
        EXPECT_TRUE(program.screen().shows(23, 31, "WIRE GUAGE : SWG"));
    }
    // From an unknown gauge the toggle goes to AWG. The highlight is then on item 1, so a single
    // down reaches the cable selection, where cable_selection itself would go one too far.
    program.type(toggle_gauge + down + enter);
    EXPECT_TRUE(program.screen().shows(2, 52, "DETERMINE AWG CABLE"));
}

// Damage adds up from step to step without repair, which works because each file is needed earlier
// than the one before. MetCab is missed when a calculator opens, ELECDATA at the start, and Col$
// before ELECDATA, whose short line is still there when col$ must be named.
TEST_F(PowerMenu, AMissingOrShortFileEndsTheProgramWithItsName) {
    const auto expect_failure = [](const std::string& keys, const std::string& name) {
        ProgramRun program(powercalc::run);
        // The assertion leaves just the lambda, so the later files are still tried.
        ASSERT_EQ(program.type(keys).exit_code(), 1) << name;
        EXPECT_NE(program.report().find(name), std::string::npos) << program.report();
    };
    std::filesystem::remove("MetCab");
    expect_failure(resistance_calculator, "MetCab");
    write_file("ELECDATA", "400,400,230,\"NO \"\r\n");
    expect_failure("", "ELECDATA");
    std::filesystem::remove("Col$");
    expect_failure("", "col$");
}

TEST_F(PowerMenu, EveryCalculatorWorksInTextMode) {
    write_file("Col$", "0,1\r\n");
    // Each case starts at the power menu and a single Escape leads back there from the result. The
    // line current is 300 / (200 * .5) = 3.00, and a power factor of .6 turns 600 into 600 / .6 *
    // .8 = 800.00.
    const struct {
        std::string keys;
        const char* result;
    } cases[] = {
        {cable_selection + enter + entry("100") + second_choice, "Cable sq mm   50.0"},
        {resistance_calculator + enter + entry("100") + second_choice, "Resistance =    1.8600"},
        {ac_calculator + item(1) + up + enter + first_choice + down + enter, "= YES"},
        {ac_calculator + item(2) + second_choice + entry("200") + entry(".5") + entry("300"),
         "LINE CURRENT IS      3.00 AMPS"},
        {ac_calculator + item(4) + entry(".6") + second_choice + entry("600"), "800.00"},
        {dc_calculator + item(1) + entry("12") + second_choice + entry("60"), "5.00"},
    };
    ProgramRun program(powercalc::run);
    for (const auto& c : cases) {
        EXPECT_TRUE(program.type(c.keys).screen().shows(c.result));
        EXPECT_FALSE(program.screen().is_graphics());
        EXPECT_FALSE(program.screen().shows("USE DEFAULT VALUES"));
        EXPECT_TRUE(program.type(escape).screen().shows(2, 31, " POWER CALCULATIONS "));
    }
}

}  // namespace
