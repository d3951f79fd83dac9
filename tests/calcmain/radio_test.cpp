/*
 * Checks the conversion of signal levels between units and the arithmetic of a microwave link:
 * sight, path loss, outage and diversity. The conversions are tested by expressing one signal in
 * six units and converting every unit to every other and to itself. The link figures are simple
 * enough to follow by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calcmain/field_strength.h"
#include "calcmain/microwave_link.h"

namespace {

using namespace calcmain;

TEST(FieldStrength, ConvertsOneSignalBetweenEveryPairOfUnits) {
    // A microwatt in 50 ohms, from a dipole at 100 MHz: 7071 uV, and 100 / 39.3924 times that.
    const struct {
        Unit unit;
        float level;
        double decibels_per_decade;  // 0 for a unit that is in decibels already
    } signal[] = {
        {Unit::Dbm, -30, 0},
        {Unit::Microvolts, 7071.07F, 20},
        {Unit::DbuvPerMetre, 85.0815F, 0},
        {Unit::MicrovoltsPerMetre, 17950.3F, 20},
        {Unit::Dbuv, 76.9897F, 0},
        {Unit::Watts, 1e-6F, 10},
    };
    for (const auto& from : signal) {
        for (const auto& to : signal) {
            const float result = convert_level(from.unit, to.unit, from.level, 100);
            // Errors are compared in decibels, so one tolerance serves levels from a millionth of
            // a watt to thousands of microvolts.
            const double error_db = to.decibels_per_decade == 0
                                        ? result - to.level
                                        : to.decibels_per_decade * std::log10(result / to.level);
            const bool from_power = from.unit == Unit::Dbm || from.unit == Unit::Watts;
            const bool to_field =
                to.unit == Unit::DbuvPerMetre || to.unit == Unit::MicrovoltsPerMetre;
            // That way has a constant of its own: 5567.64 against 223607 / 39.3924.
            EXPECT_NEAR(error_db, from_power && to_field ? -0.1680 : 0, 0.0002)
                << static_cast<int>(from.unit) << " to " << static_cast<int>(to.unit);
        }
    }
}

TEST(FieldStrength, FourTimesTheTerminationDoublesTheVoltage) {
    // At 39.3924 MHz the factor between voltage and field is 1 for 50 ohms, so what remains is the
    // termination: the root of 200 / 50 is 2, or 6.0206 dB.
    const struct {
        Unit from, to;
        float level, result;
    } cases[] = {
        {Unit::Dbm, Unit::Microvolts, -30, 14142.1F},
        {Unit::Dbm, Unit::Dbuv, -30, 83.0103F},
        {Unit::Watts, Unit::Microvolts, 1e-6F, 14142.1F},
        {Unit::Watts, Unit::Dbuv, 1e-6F, 83.0103F},
        {Unit::Microvolts, Unit::MicrovoltsPerMetre, 200, 100},
        {Unit::MicrovoltsPerMetre, Unit::Microvolts, 100, 200},
        {Unit::DbuvPerMetre, Unit::Dbuv, 40, 46.0206F},
        {Unit::Dbuv, Unit::DbuvPerMetre, 46.0206F, 40},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(convert_level(c.from, c.to, c.level, 39.3924F, 200), c.result, c.result * 1e-5);
}

TEST(MicrowaveLink, SightAndLoss) {
    EXPECT_EQ(line_of_sight_km(0, 0), 0);
    // Each height counts by its square root: 7 + 7 = 14, times about 4.131.
    EXPECT_NEAR(line_of_sight_km(49, 49), 57.836, 0.001);
    EXPECT_FLOAT_EQ(free_space_loss_db(1, 100), 72.5);
    // The sum is 32.5 + 20 log 10 + 20 log 1000 = 32.5 + 20 + 60.
    EXPECT_FLOAT_EQ(free_space_loss_db(10, 1000), 112.5);
}

TEST(MicrowaveLink, OutageGrowsWithThePathAndFallsWithMarginAndDiversity) {
    EXPECT_FLOAT_EQ(outage_percent({10, 1000, 100}, 140, 1, 1), 2.5e-9F);
    EXPECT_NEAR(outage_percent({60, 900, 130}, 100, 4, 4), 73.77, 0.01);
    // The figure fits 12 x spacing squared x GHz / km: 12 x 400 x 0.5 / 25 = 96.
    EXPECT_FLOAT_EQ(diversity_improvement({25, 500, 0}, 20), 96);
    // Factors of 2 and 0.25 halve the first link's 2.5e-9, and the improvement then divides it.
    EXPECT_FLOAT_EQ(outage_percent({10, 1000, 100}, 140, 2, 0.25, 96), 1.25e-9F / 96);
}

}  // namespace
