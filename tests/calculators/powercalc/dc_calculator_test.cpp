/*
 * Works through the six items of the DC calculator and checks their results, their refusal of zero
 * divisors and the fixing of an input. Each calculation takes a first value, a choice whether to
 * keep that value fixed, and a second value. The result menu then repeats the calculation, goes
 * back to the DC menu or goes on to the power menu, and the tests depend on which of these the
 * last keys chose.
 */
#include "calculators/powercalc/powercalc.h"
#include "tests/calculators/powercalc/menu_keys.h"
#include "tests/support/program_run.h"

namespace {

using namespace powercalc_keys;

using DcCalculator = ProgramTest;

TEST_F(DcCalculator, DerivesEachQuantityFromTwoOthers) {
    // In order the items compute P/V, P/I, sqrt(P/R), sqrt(P*R), V*V/R and I*I*R. Item 3 gives
    // sqrt(100/4) = 5, and item 6 takes the resistance first, so 2 and 3 give 3*3*2 = 18. Negative
    // zero must print without a sign, and the square of huge does not fit 32 bits.
    const struct {
        int item;
        std::string first, second;
        int column;
        const char* line;
    } cases[] = {
        {1, "12", "60", 10, "DC CURRENT IS       5.00"},
        {2, "4", "50", 10, "DC VOLTAGE IS      12.50"},
        {3, "4", "100", 8, "DC CURRENT IS       5.00"},
        {4, "4", "100", 8, "DC VOLTAGE IS      20.00"},
        {5, "10", ".5", 8, "POWER IS     200.00"},
        {6, "2", "3", 8, "POWER IS      18.00"},
        {4, "-0", "100", 8, "DC VOLTAGE IS       0.00"},
        {5, "0", "2", 8, "POWER IS       0.00"},
        {6, "0", "0", 8, "POWER IS       0.00"},
        {6, "1", "1000", 8, "POWER IS  %1000000.00"},
        {5, huge, "1", 8, "THE RESULT IS TOO LARGE"},
    };
    ProgramRun program(powercalc::run);
    program.type(dc_calculator);
    for (const auto& c : cases) {
        program.type(item(c.item) + entry(c.first) + second_choice + entry(c.second));
        EXPECT_TRUE(program.screen().shows(18, c.column, c.line));
        program.type(sub_menu);
    }
    EXPECT_TRUE(program.type(enter).screen().shows(2, 31, " POWER CALCULATIONS "));
}

TEST_F(DcCalculator, RefusesADivisorOfZero) {
    // This is 1E-51, below the smallest 32-bit number of about 1.4E-45, so it is stored as zero
    // although its text is not.
    const std::string zero_in_32_bits = "." + std::string(50, '0') + "1";
    ProgramRun program(powercalc::run);
    // Items 1 to 3 divide by their first value and item 5 by its second, which is why that one
    // needs a voltage and a choice first. Items 4 and 6 only multiply and accept zero.
    for (const std::string& keys : {item(1), item(2), item(3), item(5) + entry("1") + enter}) {
        program.type(dc_calculator + keys);
        for (const std::string& zero : {std::string("0"), zero_in_32_bits})
            EXPECT_TRUE(program.type(entry(zero)).host.flashed("the input must be greater than 0"));
        program.type(escape);
    }
}

TEST_F(DcCalculator, AFixedInputHoldsUntilTheCalculationIsLeft) {
    ProgramRun program(powercalc::run);
    // The first choice keeps the 12 volts, so after "more" the 30 goes straight into the power
    // field: 30 / 12 = 2.5.
    program.type(dc_calculator + item(1) + entry("12") + first_choice + entry("60") + more +
                 entry("30"));
    EXPECT_TRUE(program.screen().shows(12, 10, "Voltage fixed at   12"));
    EXPECT_TRUE(program.screen().shows(18, 10, "DC CURRENT IS       2.50"));

    EXPECT_TRUE(program.type(sub_menu + item(1)).screen().shows(12, 10, "Voltage   _"));
    program.type(entry("6") + second_choice + entry("60") + more);
    EXPECT_TRUE(program.screen().shows(12, 10, "Voltage   _"));

    // From here the main menu item leads to the power menu, where in the cable calculators it ends
    // the program.
    program.type(entry("6") + second_choice + entry("60") + main_menu);
    EXPECT_TRUE(program.screen().shows(2, 31, " POWER CALCULATIONS "));
}

}  // namespace
