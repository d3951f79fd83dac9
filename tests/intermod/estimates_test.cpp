/*
 * Checks the running time estimates for intermod's searches, the table and total shown to the
 * user, and the choice of a depth that rests on them. The first tests call the formulas directly
 * with a measured time. The others pass a Stopwatch to show_depth_estimates or type answers to
 * choose_depth, and read the screen. The expected values follow from formulas that can be worked
 * by hand, as noted at the cases.
 */
#include "intermod/estimates.h"

#include "intermod/depth_choice.h"
#include "intermod/stopwatch.h"
#include "tests/support/machine_test.h"

namespace {

using namespace intermod;
using namespace test_support;
using platform::host::Seconds;

TEST(Estimates, HarmonicTimesFollowTheLoopTime) {
    // 8 seconds for the loop make a millisecond for each of the 5 * 10 * 10 tests.
    EXPECT_NEAR(harmonic_search_seconds({10, 5, 7, false}, 8), 0.5 * (30.7 + 3.56 * 11.5), 1e-9);
    // An order n adds 3.56 * n / 2 units. With the flag set the orders 2, 4 and 6 count, which
    // makes (2 + 4 + 6) / 2 = 6.
    EXPECT_NEAR(harmonic_search_seconds({10, 5, 6, true}, 8), 0.5 * (30.7 + 3.56 * 6), 1e-9);
    EXPECT_FLOAT_EQ(harmonic_time_unit({10, 5, 7, false}, 8), 0.5f);
    EXPECT_DOUBLE_EQ(harmonic_order_seconds(0.5f, 4), 3.56);
}

TEST(Estimates, CalculationCountIsWholeAtAnySize) {
    // For fields a, b and an odd order 2k + 1 without the flag, the count is a * a * b / 2 * (2k(k
    // + 1) - 1 + 2a). The first case has k = 3, so 250 * (23 + 20) = 10750. The third gives 25 / 2
    // and drops the half. The last is about 2.7E17, more than a double can hold to the unit, so
    // the sum has to be done in whole numbers.
    const struct {
        HarmonicWorkload workload;
        std::int64_t count;
    } cases[] = {
        {{10, 5, 7, false}, 10'750},
        {{10, 5, 7, true}, 8'000},
        {{1, 1, 7, false}, 12},  // 12.5
        {{1000, 1000, 7, false}, 1'011'500'000'000},
        {{999, 998, 32767, false}, 999LL * 999 * 499 * (2 * 16383LL * 16384 - 1 + 2 * 999)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculation_count(c.workload), c.count);
}

TEST(Estimates, FundamentalTimesScaleWithSubsetsAndPatterns) {
    // 120 triples to 45 pairs, with twice the patterns.
    EXPECT_EQ(fundamental_order_minutes(10, 3, 60), static_cast<float>(0.1 * 2 * 120 / 45));
    // A measured time of zero is taken as a tenth of a second, so an estimate does not come out as
    // zero.
    EXPECT_EQ(fundamental_order_minutes(10, 2, 0), static_cast<float>(0.1 * 0.1f / 60));
    // One channel forms no pair, so there is no count of pairs to divide by and the time is not
    // scaled.
    EXPECT_EQ(fundamental_order_minutes(1, 1, 60), static_cast<float>(0.1));
}

using DepthEstimates = MachineTest;

// With the shortest timing, all depths of N channels take (3^N - 1) / (12000 N (N - 1)) minutes.
TEST_F(DepthEstimates, TotalIsGivenInAFittingUnit) {
    // For 12 channels the formula gives 531440 / (12000 * 132) = 0.335 minutes, or 20 seconds. For
    // 20 it gives 765 minutes, shown as 13 hours. For 1000 the result is far beyond the range of a
    // double, so the number and its exponent cannot come from an ordinary floating-point value.
    const struct {
        int channels;
        const char* line;
    } cases[] = {
        {0, "Time to run all   0 frequencies is   0 seconds"},
        {12, "Time to run all  12 frequencies is  20 seconds"},
        {16, "Time to run all  16 frequencies is  15 minutes"},
        {20, "Time to run all  20 frequencies is  13 hours"},
        {24, "Time to run all  24 frequencies is  30 days"},
        {30, "Time to run in years 37.521"},
        {1000, "Time to run in years 2.0982"},
        {1000, "E+461"},
        {1000, "For all 1000 frequencies"},
    };
    for (const auto& c : cases) {
        show_depth_estimates(c.channels, Stopwatch{});
        EXPECT_TRUE(screen().shows(c.line));
    }
}

// For 30 channels the depths 5 to 11 take 0.5, 4.2, 29, 173, 874, 3821, 14537 minutes.
TEST_F(DepthEstimates, NameTheLastDepthBelowEachThreshold) {
    // Depth 7 takes 29 minutes and depth 8 takes 173, so 7 is the last below both 30 minutes and
    // an hour. Depth 10 with 3821 minutes is the last within the 10080 of a week.
    EXPECT_EQ(show_depth_estimates(30, Stopwatch{}).hour_depth, 7);
    EXPECT_EQ(screen().area(1, 1, 7, 45), (std::vector<std::string>{
                                              "Depth of study in less than a minute...... 5 ",
                                              "Depth of study in less than ten minutes... 6 ",
                                              "Depth of study for less than 30 minutes... 7 ",
                                              "Depth of study in less than an hour....... 7 ",
                                              "Depth of study in less than eight hours... 8 ",
                                              "Depth of study for less than 1 day........ 9 ",
                                              "Depth of study in less than one week...... 10",
                                          }));
    // All 16 depths together take 15 minutes, so no depth goes beyond an hour and there is no
    // limit to report.
    EXPECT_FALSE(show_depth_estimates(16, Stopwatch{}).hour_depth);
}

TEST_F(DepthEstimates, ADepthBeyondAnHourNeedsConsent) {
    // Depth 7 is at the limit and is taken without a question, while 8 asks and accepts a bare
    // Enter as consent. A fraction gives no depth, and numbers that are too large are asked for
    // again.
    const struct {
        std::string keys;
        std::optional<int> depth;
    } cases[] = {
        {"2.5" + enter, std::nullopt},
        {"7" + enter, 7},
        {"32768" + enter + "1E9999" + enter + "3" + enter, 3},
        {"8" + enter + "n" + enter, std::nullopt},
        {"8" + enter + enter, 8},
    };
    for (const auto& c : cases) {
        host.type(c.keys);
        EXPECT_EQ(choose_depth({.all_depths = 180, .hour_depth = 7}), c.depth) << c.keys;
        EXPECT_EQ(host.keys_left(), 0);
    }
    // The 180 minutes passed as all_depths appear here as 3 hours.
    EXPECT_TRUE(screen().shows("Caution this will take            3 hours to run"));
}

TEST_F(DepthEstimates, TimingRunsOnThroughMidnight) {
    // Three seconds later the time of day has started again at 2, so a plain difference would be
    // -86397.
    host.start.since_midnight = Seconds(86399);
    const Stopwatch stopwatch;
    EXPECT_EQ(stopwatch.seconds(), 0);
    host.elapsed = Seconds(3);
    EXPECT_NEAR(stopwatch.seconds(), 3, 0.12);
}

}  // namespace
