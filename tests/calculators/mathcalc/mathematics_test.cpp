/*
 * Checks the mathematics behind the calculators without any screen: the normal distribution,
 * selections, triangles and number bases. Expected values come from an independent route where
 * there is one, such as the error function, Pascal's triangle or a triangle built from its angles.
 * The remaining cases pin the edges, where an answer turns into an empty optional or a value stops
 * fitting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "calculators/mathcalc/normal_distribution.h"
#include "calculators/mathcalc/number_bases.h"
#include "calculators/mathcalc/selections.h"
#include "calculators/mathcalc/triangle.h"

namespace {

using namespace mathcalc;

TEST(NormalDistribution, ExceedanceFollowsTheErrorFunction) {
    for (int quarters = -24; quarters <= 24; ++quarters) {
        // Quarters are exact in binary, so z runs from -6 to 6 without accumulated error. The
        // density is the one of the standard curve, not divided by the deviation of 2.
        const float z = quarters / 4.0f;
        const NormalPoint point = normal_exceedance(10, 2, 10 + 2 * z);
        EXPECT_NEAR(point.exceedance, std::erfc(z / std::numbers::sqrt2) / 2, 1.2e-5) << z;
        EXPECT_NEAR(point.density, std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi), 1e-7);
    }
    // The distance between level and mean does not fit a float here, and the quotient is larger
    // still. The tails must come out as exactly 0 and 1, not as NaN.
    EXPECT_EQ(normal_exceedance(-3e38f, 1e-45f, 3e38f).exceedance, 0);
    EXPECT_EQ(normal_exceedance(3e38f, 1e-45f, -3e38f).exceedance, 1);
}

/// Formula 26.2.16 as a percentage, for a level z deviations above the mean.
double percentile_at(long double z) {
    // The polynomial holds for the upper tail, so it takes the size of z, and levels at or below
    // the mean get the complement. For z = 1, t is 0.75037 and the tail 0.15865, or 15.865
    // percent.
    const long double t = 1 / (1 + 0.33267L * std::abs(z));
    const long double tail =
        std::exp(-z * z / 2) / 2.5066282746L * t * (0.4361836L + t * (-0.1201676L + t * 0.937298L));
    return static_cast<double>(100 * (z > 0 ? tail : 1 - tail));
}

TEST(NormalDistribution, TheSearchesInvertTheApproximationIntoBothTails) {
    for (const float given : {0.001f, 10.0f, 1e30f}) {
        for (const double z :
             {3.09, 2.878, 1.0, 0.25, 0.001, -0.001, -0.5, -0.99, -0.999999, -1.001, -3.09}) {
            SCOPED_TRACE(testing::Message() << given << " at " << z);
            const double percentile = percentile_at(z);
            // The searches take the deviation to be equal to the mean, so a level z deviations up
            // is mean * (1 + z). The other way round, the mean is level / (1 + z), which exists
            // only for z above -1.
            EXPECT_NEAR(level_from_percentile(given, percentile) / (given * (1 + z)), 1, 1e-6);
            const std::optional<double> mean = mean_from_percentile(given, percentile);
            ASSERT_EQ(mean.has_value(), z > -1);
            // Where there is no mean, the fallback makes the ratio 1, so the line checks only
            // means that were found.
            EXPECT_NEAR(mean.value_or(given / (1 + z)) * (1 + z) / given, 1, 1e-6);
        }
    }
}

TEST(NormalDistribution, EveryPercentileHasAnAnswerInOrder) {
    double last_level = INFINITY, last_mean = 0;
    for (int hundredths = 10; hundredths <= 9990; ++hundredths) {
        const double level = level_from_percentile(10, hundredths / 100.0);
        // The exchange stores the new level and hands back the one before, so neighbours are
        // compared. Starting from infinity lets the first one pass.
        ASSERT_LT(level, std::exchange(last_level, level)) << hundredths;
        // About 84.135 percent lies above one deviation below the mean, and from there on no mean
        // exists. Levels are still checked up to 99.90.
        if (hundredths > 8413) continue;
        const double mean = mean_from_percentile(10, hundredths / 100.0).value();
        ASSERT_GT(mean, std::exchange(last_mean, mean)) << hundredths;
    }
}

TEST(Selections, CountsOrderedAndUnorderedSubgroups) {
    const struct {
        float total, subgroup;
        double permutations, combinations;
    } cases[] = {
        {5, 2, 20, 10},
        {49, 6, 10068347520, 13983816},
        {5, 0, 1, 1},
        {5, -1e38f, 1, 1},
        {5.5f, 2.5f, 4 * 5, 10},
        {33, 32, 8.683317618811886e36, 33},
        {2e7f, 2, 3.9999998e14, 1.9999999e14},
        {1e30f, 1, 1e30f, 1e30f},
    };
    // Fractions count as their whole part: 5.5 and 2.5 give the results of 5 and 2. The case of
    // 2e7 needs the factor 19999999, which a float cannot hold.
    for (const auto& c : cases) {
        const Selections selections = count_selections(c.total, c.subgroup).value();
        EXPECT_DOUBLE_EQ(selections.permutations, c.permutations) << c.total;
        EXPECT_DOUBLE_EQ(selections.combinations, c.combinations) << c.total;
    }
    // 34 objects taken 33 at a time have only 34 combinations, but their permutations, 34! or
    // about 2.95e38, are too many, and then neither count is given.
    EXPECT_FALSE(count_selections(34, 33));
    EXPECT_FALSE(count_selections(200, 130));
    EXPECT_FALSE(count_selections(1e38f, 1));
}

TEST(Selections, EveryCountBelowTenMillionIsExact) {
    std::vector<double> pascal_row = {1};
    for (int total = 1; total <= 300; ++total) {
        pascal_row.push_back(0);
        // Running downwards keeps the entry to the left at its value for the previous total: {1,
        // 2, 1} becomes {1, 3, 3, 1}. Upwards, sums would be added twice.
        for (int subgroup = total; subgroup > 0; --subgroup)
            pascal_row[subgroup] += pascal_row[subgroup - 1];
        for (int subgroup = 0; subgroup < total && subgroup <= largest_subgroup; ++subgroup) {
            const auto selections = count_selections(total, subgroup);
            // Small counts can come without an answer, since the permutations decide whether there
            // is one.
            if (!selections || pascal_row[subgroup] >= 1e7) continue;
            EXPECT_EQ(selections->combinations, pascal_row[subgroup])
                << subgroup << " of " << total;
        }
    }
}

TEST(Triangles, EveryCaseFindsTheTriangleItsPartsCameFrom) {
    const double all_angles[][3] = {
        {30, 60, 90},       {40, 90, 50},           {26.4, 117.3, 36.3},   {150, 10, 20},
        {45, 89.99, 45.01}, {0.004, 179.99, 0.006}, {0.001, 90.5, 89.499},
    };
    for (const auto& angle : all_angles) {
        for (const double scale : {1e-20, 10.0, 1e30}) {
            double side[3];
            // By the law of sines the sides are in proportion to the sines of the angles facing
            // them, so side k lies opposite angle k. The calls below rely on this: side 2 joins
            // angles 0 and 1.
            for (int k = 0; k < 3; ++k)
                side[k] = scale * std::sin(angle[k] * std::numbers::pi / 180);
            const auto expect_found = [&](const char* how, const std::optional<Triangle>& found) {
                SCOPED_TRACE(testing::Message() << how << ' ' << angle[1] << ' ' << scale);
                ASSERT_TRUE(found);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(found->angles[k], angle[k], 0.0001);
                    // A ratio suits sides from 1e-20 to 1e30, where a fixed tolerance could not.
                    EXPECT_NEAR(found->sides[k] / side[k], 1, 1e-5);
                }
            };
            expect_found("ASA", solve_angle_side_angle(angle[0], side[2], angle[1]));
            expect_found("SAS", solve_side_angle_side(side[2], angle[0], side[1]));
            expect_found("AAS", solve_angle_angle_side(angle[2], angle[1], side[2]));
            expect_found("SSS", solve_side_side_side(side[0], side[1], side[2]));
            // Two sides and an angle facing the first also fit a triangle whose second angle is
            // 180 degrees minus this one, so obtuse angles are left out. Just below 90 the sine is
            // too flat to give the angle back precisely.
            if (angle[1] <= 60 || angle[1] == 90)
                expect_found("SSA", solve_side_side_angle(side[0], side[1], angle[0]));
        }
    }
}

TEST(Triangles, ImpossiblePartsGiveNone) {
    const struct {
        std::optional<Triangle> (*solve)(double, double, double);
        double first, second, third;
    } cases[] = {
        {solve_angle_side_angle, 100, 1, 80}, {solve_angle_side_angle, 0, 1, 80},
        {solve_angle_side_angle, 30, -1, 80}, {solve_side_angle_side, 1, 180, 1},
        {solve_side_angle_side, 1, 390, 1},   {solve_side_angle_side, 0, 30, 1},
        {solve_angle_angle_side, 90, 90, 1},  {solve_angle_angle_side, 1e-300, 30, 1},
        {solve_side_side_angle, 1, 4, 30},    {solve_side_side_angle, 2, 2, 120},
        {solve_side_side_angle, 2, 1, 0},     {solve_side_side_side, 1, 2, 3},
        {solve_side_side_side, 10, 1, 1},     {solve_side_side_side, 1.1, 3.3, 2.2},
        {solve_side_side_side, -3, -4, -5},
    };
    // An angle of 390 has the sine of 30 and needs a range check. In doubles 1.1 + 2.2 is slightly
    // more than 3.3, so a bare comparison would accept that flat triangle. The squares of -3, -4
    // and -5 are those of a right triangle.
    for (const auto& c : cases)
        EXPECT_FALSE(c.solve(c.first, c.second, c.third)) << "case " << &c - cases;
}

TEST(Triangles, ArcFunctionsGiveARightAngleAtAndJustBeyondTheirEnds) {
    constexpr double pi = std::numbers::pi;
    // Rounding can push a ratio slightly past 1, where the standard functions return NaN.
    EXPECT_NEAR(arcsin(1.0000001f), pi / 2, 1e-6);
    EXPECT_NEAR(arcsin(-1), -pi / 2, 1e-6);
    EXPECT_NEAR(arccos(0.5f), pi / 3, 1e-5);
    EXPECT_NEAR(arccos(-1.0000001f), pi, 1e-5);
}

TEST(NumberBases, DigitsKeepEveryBit) {
    EXPECT_EQ(digits_to_value("1011", Base::Binary), 11);
    EXPECT_EQ(digits_to_value("fF", Base::Hexadecimal), 255);
    EXPECT_EQ(digits_to_value("75BCD15", Base::Hexadecimal), 123456789);
    // 53 ones are 2^53 - 1, which takes the whole precision of a double.
    EXPECT_EQ(digits_to_value(std::string(53, '1'), Base::Binary), 9007199254740991);
}

TEST(NumberBases, ValuesAreRoundedAndThenWrittenWithinTheirRange) {
    constexpr std::nullopt_t none = std::nullopt;
    const struct {
        double value;
        std::optional<std::string> hex, binary;
    } cases[] = {
        {0, "0", "0"},
        {2.5, "2", "10"},
        {255, "FF", "11111111"},
        {64999, "FDE7", "1111110111100111"},
        {65000, "FDE8", none},
        {65535.5, "10000", none},
        {131071.7, "20000", none},
        {123456789, "75BCD15", none},
        {4294967295, "FFFFFFFF", none},
        {4294967295.5, none, none},
        {-1, "FFFF", none},
        {-32768, "8000", none},
        {-32769, "FFFF7FFF", none},
        {-2147483648, "80000000", none},
        {-2147483649, none, none},
        {INFINITY, none, none},
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 65535.5 gives 65536. Negative values
    // down to -32768 are written in 16 bits and lower ones in 32. Rounding comes before the range
    // check: 4294967295.5 becomes 4294967296 and is refused.
    for (const auto& c : cases) {
        EXPECT_EQ(format_hex(c.value), c.hex) << c.value;
        EXPECT_EQ(format_binary(c.value), c.binary) << c.value;
    }
}

}  // namespace
