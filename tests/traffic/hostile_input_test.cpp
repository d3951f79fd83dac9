/*
 * Calls the traffic library with every combination of ordinary and extreme arguments and checks
 * that each call ends and that any figure it returns is finite and not negative. expect_sound
 * takes a function, the figure to look at in its result and one set of usual arguments. It hands
 * these to combine, which swaps in the extremes position by position. A test therefore needs one
 * line for each function and figure.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "tests/support/machine_test.h"
#include "traffic/carried_traffic.h"
#include "traffic/cost_factor.h"
#include "traffic/dual_mode_blocking.h"
#include "traffic/dual_mode_queued.h"
#include "traffic/erlang.h"
#include "traffic/overflow.h"
#include "traffic/queueing.h"

namespace {

using namespace traffic;

// The usual value is in the list too, so that each extreme also meets ordinary values in the other
// positions.
std::vector<float> with_extremes(float usual) {
    return {usual, 0, -0.0f, -1, 1e-45f, 1e-30f, 1, 1e38f, 3.4e38f, INFINITY, -INFINITY, NAN};
}

// The type of the usual argument chooses the overload, so a call must write 12 for a count and
// 12.0f for a quantity.
std::vector<int> with_extremes(int usual) {
    return {usual, INT_MIN, -1, 0, 1, max_channels + 1, INT_MAX};
}

/// Calls `check` with every combination of the usual arguments and extreme ones.
template <typename Check>
void combine(const Check& check) {
    // Ends the recursion: by now every argument is bound inside the nested lambdas.
    check();
}

template <typename Check, typename First, typename... Rest>
void combine(const Check& check, First first, Rest... rest) {
    // Holds one value for the first argument and recurses over the rest. The calls multiply: two
    // floats and an int make 12 * 12 * 7 = 1008, and five floats 248832.
    for (const First value : with_extremes(first))
        combine([&](auto... others) { check(value, others...); }, rest...);
}

/// Every call must end, and the `figure` of any result must be a number from 0 up.
template <typename Function, typename Figure, typename... Arguments>
void expect_sound(Function function, Figure figure, Arguments... usual) {
    // The usual arguments must give a result; otherwise a function that always came back empty
    // would pass.
    ASSERT_TRUE(std::optional(function(usual...)));
    combine(
        [&](auto... arguments) {
            // std::optional wraps a plain number and leaves an optional as it is, so both kinds of
            // function fit.
            const std::optional result = function(arguments...);
            if (!result) return;
            // std::invoke accepts std::identity as well as a pointer to a member. The cast turns a
            // double too large for a float into a failure.
            const auto value = static_cast<float>(std::invoke(figure, *result));
            EXPECT_TRUE(std::isfinite(value) && value >= 0)
                << value << " from " << testing::PrintToString(std::tuple(arguments...));
        },
        usual...);
}

constexpr std::identity itself;

using HostileInput = test_support::MachineTest;

TEST_F(HostileInput, Erlang) {
    expect_sound(erlang_b_channels, itself, 10.0f, 0.02f);
    expect_sound(erlang_c_channels, itself, 10.0f, 0.02f);
    expect_sound(erlang_b_lost_traffic, itself, 10.0f, 12);
    expect_sound(erlang_c_lost_traffic, itself, 10.0f, 12);
    expect_sound(erlang_b_capacity, itself, 12, 0.02f);
    expect_sound(erlang_c_capacity, itself, 12, 0.02f);
    expect_sound(erlang_b_with_retries, &GroupWithRetries::share_finally_lost, 10.0f, 0.02f, 0.5f);
    // Called directly, because infinity is a proper answer here. The factorial outgrows powers of
    // 500 long before INT_MAX, but not powers of 1e38.
    EXPECT_EQ(power_over_factorial(500, INT_MAX), 0);
    EXPECT_EQ(power_over_factorial(1e38f, INT_MAX), INFINITY);
}

TEST_F(HostileInput, Overflow) {
    expect_sound(overflow_traffic_interpolated, itself, 10.5f, 10.0f);
    expect_sound(erlang_b_overflow_moments, &OverflowMoments::variance, 10.0f, 10.5f);
    expect_sound(erlang_c_overflow_moments, &OverflowMoments::mean, 10.0f, 10.5f);
    // Each pass looks at one figure, so the same function is swept once for the channels and once
    // for the variance.
    expect_sound(overflow_equivalent_circuits, &OverflowGroup::channels, 10.0f, 20.0f, 0.3f);
    expect_sound(overflow_equivalent_circuits, &OverflowGroup::overflow_variance, 10.0f, 20.0f,
                 0.3f);
}

TEST_F(HostileInput, Queueing) {
    expect_sound(mmn_queue_metrics, &QueueMetrics::mean_wait_s, 11.9f, 12, 120.0f);
    expect_sound(queued_channels_needed, itself, 10.0f, 10.0f, 120.0f);
    expect_sound(queued_capacity, itself, 12, 10.0f, 120.0f);
}

TEST_F(HostileInput, CarriedTrafficAndCost) {
    host.on_pause = [](const test_support::Pause&) {};
    expect_sound(offered_from_carried_c, itself, 10, 5.0f);
    expect_sound(cost_factor_circuits, &CheapestSplit::cost, 50.0f, 0.02f, 0.6f, 8, 0.5f);
}

TEST_F(HostileInput, DualMode) {
    // The last two arguments stay at 10 and 120. Sweeping them as well would take 144 times as
    // many calls.
    const auto station = [](int channels, float first_weight, float second_weight, float least) {
        return dual_mode_base_station(channels, first_weight, second_weight, least, 10, 120);
    };
    expect_sound(station, &DualModeStation::second_mode_erlangs, 20, 2.0f, 1.0f, 0.7f);
    expect_sound(dual_mode_step, &DualModeChannels::second_mode, 10.0f, 5.0f, 0.1f, 10.0f, 120.0f);
    expect_sound(dual_mode_circuits, &DualModePlan::lowest_cost_per_erlang, 30, 0.5f, 0.02f, 0.5f,
                 3.0f);
    expect_sound(dual_mode_traffic_iteration, &DualModeTraffic::end_to_end_blocking, 20, 30, 0.02f,
                 0.5f);
}

}  // namespace
