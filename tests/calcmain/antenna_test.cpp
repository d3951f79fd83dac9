/*
 * Checks the antenna arithmetic against known figures: the sine and cosine integrals, the
 * impedance and gain of dipoles, and the pattern of a phased array. The functions are called
 * directly, with no screen or shared state, so the tests are independent. Tolerances differ from
 * case to case because the integrals are approximations that change form with the argument, and
 * some expected values include the rounded constants of the calculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcmain/dipole.h"
#include "calcmain/phased_array.h"
#include "calcmain/trig_integrals.h"

namespace {

using namespace calcmain;

constexpr float pi = std::numbers::pi_v<float>;

TEST(TrigIntegrals, ChangeTheirFormAtTheSeams) {
    // Small arguments use 0.577 + ln x for the cosine integral and x itself for the sine integral;
    // large ones use sin x / x and pi / 2 - cos x / x.
    EXPECT_NEAR(cosine_integral(0.2), 0.577 + std::log(0.2), 1e-6);
    EXPECT_NEAR(cosine_integral(7), std::sin(7.0) / 7, 1e-6);
    EXPECT_EQ(sine_integral(0.5), 0.5);
    EXPECT_NEAR(sine_integral(5), 3.14159 / 2 - std::cos(5.0) / 5, 1e-6);
}

TEST(TrigIntegrals, SeriesFollowTheTables) {
    // The tables rest on the fuller Euler constant, so results built on 0.577 come out 0.0002157
    // lower.
    constexpr double euler_shortfall = 0.5772157 - 0.577;
    EXPECT_NEAR(cosine_integral(1), 0.3374039 - euler_shortfall, 1e-6);
    EXPECT_NEAR(cosine_integral(5), -0.1900297 - euler_shortfall, 5e-5);
    EXPECT_NEAR(sine_integral(1), 0.9460831, 1e-6);
    EXPECT_NEAR(sine_integral(3), 1.8486525, 5e-5);
}

TEST(Dipole, MutualImpedanceOfHalfWaveDipoles) {
    const struct {
        float separation, offset, mhz;
        double resistance, reactance, tolerance;
    } cases[] = {
        {1, 0, 300, 4.35, 17.97, 0.01},
        {0.5, 0, 300, -12.78, -29.50, 0.01},
        {0, 0, 300, 73.07, 42.31, 0.01},
        {1, 1, 50, 51.476, -2.494, 0.001},
        {5, 10, 300, 0.20995, 0.09950, 5e-5},
        {0, 25, 50, -0.11603, 0.18422, 1e-4},  // nearly in line: two paths all but cancel
    };
    for (const auto& c : cases) {
        const MutualImpedance mutual =
            dipole_mutual_impedance(c.separation, c.offset, c.mhz, half_wavelength_m(c.mhz));
        EXPECT_NEAR(mutual.resistance_ohms, c.resistance, c.tolerance) << c.separation << " m";
        EXPECT_NEAR(mutual.reactance_ohms, c.reactance, c.tolerance) << c.separation << " m";
    }
    // A separation of zero is replaced by a tenth of a millimetre, which keeps the distance
    // between the dipoles from vanishing.
    EXPECT_EQ(dipole_mutual_impedance(0, 0, 300, 0.5).separation_m, 0.0001F);
    EXPECT_NEAR(dipole_mutual_impedance(5, 10, 300, 0.5).coupling, -57.5, 0.002);
}

TEST(Dipole, ResistancesAndGainByLength) {
    const struct {
        float wavelengths, radiation, input, gain, tolerance;
    } cases[] = {
        {0.1F, 7.9F, 1.97F, -15.689F, 0.001F},
        {0.5F, 73.13F, 73.13F, 0.008F, 0.01F},
        {0.75F, 129.5F, 258.9F, 5.498F, 0.1F},
    };
    for (const auto& c : cases) {
        // At 150 MHz a wavelength is 2 m, hence the doubling. The gains fit 10 log (input
        // resistance / 73): 258.9 ohms give 5.498 dB.
        const DipoleFigures dipole = dipole_impedance_gain(2 * c.wavelengths, 150);
        EXPECT_NEAR(dipole.radiation_resistance_ohms, c.radiation, c.tolerance);
        EXPECT_NEAR(dipole.input_resistance_ohms, c.input, c.tolerance);
        EXPECT_NEAR(dipole.gain_db, c.gain, 0.002);
    }
    // A quarter-wave dipole is fed at 45 degrees from its current's maximum.
    const DipoleFigures quarter = dipole_impedance_gain(0.25, 300);
    EXPECT_NEAR(quarter.input_resistance_ohms / quarter.radiation_resistance_ohms, 2, 1e-4);

    // A full-wave dipole is fed where its current is zero, so the input resistance grows enormous;
    // it must stay finite for the gain to be a number.
    const DipoleFigures full = dipole_impedance_gain(1, 300);
    EXPECT_GT(full.input_resistance_ohms, 1e12);
    EXPECT_TRUE(std::isfinite(full.gain_db));
}

TEST(PhasedArray, DropsWholeWavelengthsOfDelay) {
    const ArrayPhases phases = array_phases(1, 1.25);
    // One wavelength comes out slightly under 2 pi, 6.283185, so the exact figure would not match.
    // Of the delay of 1.25 just 0.25 remains, a quarter turn.
    EXPECT_FLOAT_EQ(phases.separation, 6.283098F);
    EXPECT_FLOAT_EQ(phases.delay, pi / 2);
}

TEST(PhasedArray, FactorHasItsLobesAndNulls) {
    const struct {
        ArrayPhases phases;
        float antennas, angle;
        double factor;
    } cases[] = {
        {{pi, 0}, 2, pi / 2, 1},      // broadside
        {{pi, 0}, 2, 0, 0},           // along the row the two cancel
        {{pi, 0}, 3, 0, 1.0 / 3},     // and a third is left over
        {{pi / 2, pi / 2}, 2, 0, 0},  // a cardioid
        {{1, 1}, 6, pi, 1},           // 0 / 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(array_factor(c.phases, c.antennas, c.angle), c.factor, 1e-6);
}

TEST(PhasedArray, LongArraysAreSampledMoreFinely) {
    const struct {
        float separation;
        double steps;
    } cases[] = {{1, 500}, {20, 500}, {20.7F, 658}, {30.8F, 744.3}};
    for (const auto& c : cases) {
        const std::vector<float> angles = pattern_angles({c.separation, 0});
        // The angles start at 0, so the second one is the step, and a full turn divided by it
        // gives the number of steps.
        EXPECT_NEAR(2 * pi / angles.at(1), c.steps, 0.1);
        EXPECT_NEAR(angles.size(), c.steps + 1.5, 0.6);
    }
}

}  // namespace
