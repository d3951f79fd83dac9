/*
 * Drives the alternating current calculator through its menus and checks both the screens and the
 * settings file. The file holds the delta, star and single-phase voltages, the bypass answer and
 * the wire gauge, and the calculator reads it when it is opened. The tests therefore write the
 * file first, open the calculator and type their way to a result. Those on changed defaults read
 * the file back to see what was saved.
 */
#include "calculators/powercalc/powercalc.h"
#include "tests/calculators/powercalc/menu_keys.h"
#include "tests/support/program_run.h"

namespace {

using namespace powercalc_keys;

const std::string change_defaults = item(1);
const std::string from_power = item(2);
const std::string from_volt_amps = item(3);
const std::string correction = item(4);

// The first question separates three phases from one, and only three phases lead on to star or
// delta, hence the two answers.
const std::string single_phase = second_choice;
const std::string star = first_choice + first_choice;
const std::string delta = first_choice + second_choice;

class AcCalculator : public ProgramTest {
protected:
    AcCalculator() {
        write_file("ELECDATA", "200,400,230,\"NO \",\"METRIC\"\r\n");
        // The program starts only after its settings exist. A plain member would be constructed
        // before this body runs, which is why it is held in an optional.
        program.emplace(powercalc::run);
    }

    /// Opens the calculator, which reads the file again, on these settings.
    void open_with(const std::string& settings) {
        write_file("ELECDATA", settings + "\r\n");
        program->type(escape + ac_calculator);
    }

    Screenshot after(const std::string& keys) { return program->type(keys).screen(); }

    std::optional<ProgramRun> program;
};

TEST_F(AcCalculator, GivesTheCurrentForEachConnection) {
    const struct {
        std::string keys;
        const char* title;
        const char* line;
    } cases[] = {
        {from_power + single_phase + entry(".8") + entry("1840"), "SINGLE PHASE POWER",
         "LINE CURRENT IS     10.00 AMPS"},
        {from_power + star + entry(".8") + entry("4000"), "STAR CONNECTED",
         "LINE CURRENT IS      7.22 AMPS"},
        {from_power + delta + entry(".8") + entry("4000"), "DELTA CONNECTED",
         "LINE CURRENT IS     14.43 AMPS"},
        {from_volt_amps + single_phase + entry("2300"), "SINGLE PHASE VOLT",
         "CURRENT IS     10.00"},
        {from_volt_amps + star + entry("4000"), "STAR VOLT", "CURRENT IS      5.77"},
        {from_volt_amps + delta + entry("4000"), "DELTA VOLT", "CURRENT IS     11.55"},
        {from_power + star + entry(".00001") + entry(huge), "STAR", "THE RESULT IS TOO LARGE"},
    };
    after(ac_calculator);
    // Single phase divides by voltage and power factor: 1840 / (230 * 0.8) = 10. Three phases also
    // divide by the root of 3: 4000 / (1.732 * 400 * 0.8) = 7.22 in star, and twice that in delta,
    // where the voltage is 200.
    for (const auto& c : cases) {
        EXPECT_TRUE(after(c.keys).shows(20, 13, c.line));
        EXPECT_TRUE(program->screen().shows(c.title));
        EXPECT_TRUE(after(sub_menu).shows(16, 7, " * RETURN TO SUB-MENU"));
    }
    EXPECT_TRUE(after(enter).shows(2, 31, " POWER CALCULATIONS "));
}

TEST_F(AcCalculator, BypassAsksForAVoltageAboveZero) {
    open_with(R"(200,400,230,"YES","METRIC")");
    // With bypass on, the voltage is typed in. The 0 is refused and asked again, so 100 becomes
    // the voltage, .5 the power factor, and the last entry a power with a very long result.
    after(from_power + single_phase + entry("0") + entry("100") + entry(".5") + entry(huge));
    EXPECT_TRUE(program->host.flashed(22, 5, "the input must be greater than 0"));

    // The voltage holds for further calculations, and nothing of the long result is left.
    EXPECT_EQ(after(more).row(20), "");
    EXPECT_TRUE(after(entry(".5") + entry("100")).shows(20, 13, "LINE CURRENT IS      2.00"));

    // Going back to the menu drops the voltage, so it is asked again: 100 / 50 = 2.
    after(sub_menu + from_volt_amps + single_phase + entry("0") + entry("50") + entry("100"));
    EXPECT_TRUE(program->screen().shows(20, 13, "CURRENT IS      2.00"));
    EXPECT_TRUE(after(main_menu).shows(2, 31, " POWER CALCULATIONS "));
}

TEST_F(AcCalculator, ALowerCaseBypassCountsOnlyForTheCurrentFromPower) {
    open_with(R"(200,400,230,"yes","METRIC")");
    EXPECT_TRUE(after(from_power + star).shows(12, 13, "Phase voltage   _"));
    // The current from volt-amperes ignores the lower-case answer and shows the saved star
    // voltage.
    after(escape + ac_calculator + from_volt_amps + star);
    EXPECT_TRUE(program->screen().shows(12, 13, "LINE VOLTAGE   400"));
}

TEST_F(AcCalculator, ASavedVoltageOfZeroGivesNoCurrent) {
    open_with(R"(200,400,0,"NO ","METRIC")");
    // Zero volt-amperes at zero volts would be 0 / 0, so the voltage has to be checked whatever is
    // typed.
    for (const std::string& keys : {from_power + single_phase + entry(".8") + entry("100"),
                                    from_volt_amps + single_phase + entry("0")}) {
        EXPECT_TRUE(after(keys).shows(20, 13, "SAVED VOLTAGE MUST BE ABOVE 0"));
        after(sub_menu);
    }
}

TEST_F(AcCalculator, TheCurrentFromPowerRefusesPowerFactorsOutOfRange) {
    after(ac_calculator + from_power + single_phase);
    for (const char* factor : {"1", "0", "-.5", "abc", "1E39"}) {
        // Both ends of the range are refused, as are text and a number too large for a float. The
        // complaint waits for a key, and the x is used up by dismissing it.
        EXPECT_TRUE(after(entry(factor)).shows(17, 10, "Power factor must be in the range 0 to 1"));
        EXPECT_EQ(after("x").row(17), "") << factor;
    }
    // Escape leaves the calculator even while the complaint is waiting.
    EXPECT_TRUE(after(entry("2") + escape).shows(2, 31, " POWER CALCULATIONS "));
}

TEST_F(AcCalculator, GivesTheVarsToCompensate) {
    const struct {
        std::string keys;
        const char* line;
    } cases[] = {
        {entry(".6") + second_choice + entry("600"), "VARS to be compensated     800.00"},
        {entry(".6") + first_choice + entry("600"), "VARS to be compensated    480.00"},
        {entry("1") + second_choice + entry("600"), "VARS to be compensated       0.00"},
    };
    after(ac_calculator + correction);
    // The second choice takes 600 as real power: 600 * tan(acos 0.6) = 800. The first takes it as
    // volt-amperes: 600 * sin(acos 0.6) = 480. A power factor of 1 is allowed here and leaves
    // nothing to compensate.
    for (const auto& c : cases) {
        EXPECT_TRUE(after(c.keys).shows(19, 13, c.line));
        after(more);
    }
    for (const char* factor : {"1.01", "0"}) {
        EXPECT_EQ(after(entry(factor)).row(15), "");
        EXPECT_TRUE(program->host.flashed(15, 13, "THE POWER FACTOR MUST BE")) << factor;
    }
}

TEST_F(AcCalculator, SavesEditedDefaultsAtNoMoreChanges) {
    EXPECT_FALSE(after(ac_calculator).shows("NO MORE CHANGES"));
    // After an entry the highlight stays on its item, so a single Down moves to the next. Zeros
    // typed after the point are not kept.
    after(change_defaults + item(1) + entry("415.000") + down + enter + entry("380") + down +
          enter + entry("110.5") + down + enter + first_choice);
    EXPECT_TRUE(program->screen().shows(10, 44, "  DELTA VOLTAGE....... =  415    "));
    EXPECT_TRUE(program->screen().shows(14, 44, "* BYPASS DEFAULTS..... = YES"));

    // This choice writes the file. Switching the gauge afterwards writes it again and must keep
    // the edited values.
    after(down + enter);
    EXPECT_EQ(read_file("ELECDATA"), "415,380,110.5,\"YES\",\"METRIC\"\r\n");
    after(escape + toggle_gauge);
    EXPECT_EQ(read_file("ELECDATA"), "415,380,110.5,\"YES\",\"AWG\"\r\n");
}

TEST_F(AcCalculator, EscapeDiscardsEditedDefaults) {
    // Switching the gauge writes the whole file, so edits still held in memory after Escape would
    // show up in it.
    after(ac_calculator + change_defaults + item(4) + first_choice + up + enter + entry("999") +
          escape + toggle_gauge);
    EXPECT_EQ(read_file("ELECDATA"), "200,400,230,\"NO \",\"AWG\"\r\n");
}

TEST_F(AcCalculator, WritesBackTheGaugeItReadWithoutAdoptingIt) {
    open_with(R"(1,2,3,NO,AWG)");
    // The first Enter takes the highlighted last item and saves, the second leaves the calculator.
    // The program goes on with its own gauge, while the file keeps the one that was read, now in
    // quotes.
    EXPECT_TRUE(after(change_defaults + enter + enter).shows(23, 31, "WIRE GUAGE : METRIC"));
    EXPECT_EQ(read_file("ELECDATA"), "1,2,3,\"NO\",\"AWG\"\r\n");
}

}  // namespace
