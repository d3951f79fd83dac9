/*
 * Checks the planning of stations for two modes, where the second mode has channels of its own and
 * passes what they cannot take to the first mode's channels. In the queued model the calls wait
 * there; in the blocking model they may be lost. Expected values are worked out again in double
 * from the reference sums, by channels_needed for the queue and by exact_split for blocking. Some
 * tests also read the progress lines from the machine's screen.
 */
#include <cmath>

#include "tests/support/machine_test.h"
#include "tests/traffic/reference.h"
#include "traffic/dual_mode_blocking.h"
#include "traffic/dual_mode_queued.h"
#include "traffic/queueing.h"

namespace {

using namespace traffic;

/// The channels that two traffics need for calls of 120 s that wait 10 s, by the textbook sums.
DualModeChannels channels_needed(double first_mode, double second_mode, double least) {
    // The erlangs that overflow from a group of this size. The difference between one size and the
    // next is what the added channel carries.
    const auto lost = [=](int channels) {
        return second_mode * reference::blocking(channels, second_mode);
    };
    const auto carried_by = [=](int channel) { return lost(channel - 1) - lost(channel); };
    int own = 0;
    // Each further channel carries less than the one before, so the first that falls short of
    // least ends the search.
    while (carried_by(own + 1) >= least)
        ++own;
    const double queued = first_mode + lost(own);
    // Takes the nearer side: the last channel goes if its surplus over least is smaller than the
    // next one's shortfall. For 5 erlangs and a least of 0.1 the ninth carries 0.163 and the tenth
    // 0.095, so nine stay. The overflow in queued is that of the group before this step.
    if (carried_by(own) - least < least - carried_by(own + 1)) --own;

    // A queue settles only with more channels than erlangs, so the search starts at the first
    // whole number above: 10.787 gives 11.
    int shared = static_cast<int>(queued) + 1;
    while (reference::mean_wait_s(shared, queued, 120) > 10)
        ++shared;
    return {shared, own};
}

using QueuedDualMode = test_support::MachineTest;

TEST_F(QueuedDualMode, StepQueuesTheOverflowWithTheFirstMode) {
    // Nine channels pass on 0.187 of 5 erlangs, and that takes the queue past what 14 can serve.
    ASSERT_LT(reference::mean_wait_s(14, 10.6, 120), 10);
    ASSERT_GT(reference::mean_wait_s(14, 10.787, 120), 10);
    const auto channels = dual_mode_step(10.6f, 5, 0.1f, 10, 120).value();
    EXPECT_EQ(channels.second_mode, 9);
    EXPECT_EQ(channels.first_mode, 15);
}

TEST_F(QueuedDualMode, StationIsDividedExactly) {
    const struct {
        int channels;
        float first_weight, second_weight, least;
    } cases[] = {{20, 1, 1, 0.3f}, {20, 2, 1, 0.7f}, {30, 0.7f, 0.3f, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first_weight << " to " << c.second_weight);
        const auto station =
            dual_mode_base_station(c.channels, c.first_weight, c.second_weight, c.least, 10, 120)
                .value();
        // The erlangs per unit of weight fix both traffics at once: with weights 0.7 and 0.3, a
        // value of 10 would mean 7 and 3 erlangs.
        const double per_weight = station.second_mode_erlangs / c.second_weight;
        EXPECT_NEAR(station.first_mode_erlangs, per_weight * c.first_weight, 1e-5);
        const auto needed_with = [&](double more) {
            return channels_needed((per_weight + more) * c.first_weight,
                                   (per_weight + more) * c.second_weight, c.least);
        };
        EXPECT_EQ(station.channels.first_mode, needed_with(0).first_mode);
        EXPECT_EQ(station.channels.second_mode, needed_with(0).second_mode);
        EXPECT_EQ(station.channels.first_mode + station.channels.second_mode, c.channels);
        // The search comes down from above, so the station is full: one step more would not fit.
        EXPECT_GT(needed_with(0.01).first_mode + needed_with(0.01).second_mode, c.channels);
    }
}

TEST_F(QueuedDualMode, FirstEstimateThatFitsIsKept) {
    // With no weight on the second mode the whole station is one queue, so the traffic must equal
    // queued_capacity exactly.
    const auto station = dual_mode_base_station(20, 1, 0, 0.5f, 10, 120).value();
    EXPECT_EQ(station.first_mode_erlangs, queued_capacity(20, 10, 120));
    EXPECT_EQ(station.channels.first_mode, 20);
}

TEST_F(QueuedDualMode, SaysWhenNoTrafficFillsTheStationExactly) {
    EXPECT_FALSE(dual_mode_base_station(1, 1, 1, 1e-20f, 10, 120));  // each mode wants a channel
    EXPECT_FALSE(dual_mode_base_station(20, 1e-9f, 1e-9f, 0.3f, 10, 120));  // the step is too fine
    EXPECT_FALSE(dual_mode_base_station(20, 0, 0, 0.3f, 10, 120));
}

struct ExactSplit {
    double carried_erlangs;
    double own_blocking;
};

/// A station of 30 channels, half of whose traffic is of a second mode that gets three channels
/// for one, loaded until the first mode's group blocks as given.
ExactSplit exact_split(int second_mode_channels, double blocking) {
    // With 15 second mode channels, 5 of the 30 are converted and 25 are left. Multiples of three
    // divide without a remainder.
    const int first_mode_channels = 30 - second_mode_channels / 3;
    const auto own_blocking = [=](double each) {
        return reference::blocking(second_mode_channels, each);
    };
    // The first mode's own half of the traffic plus the overflow from the other half.
    const auto offered = [=](double each) { return each * (1 + own_blocking(each)); };
    double each = 0;
    // Steps of 32, 16, 8 and so on down to 2^-29 are added wherever the blocking stays below the
    // target, so the result ends just under the traffic sought and cannot reach 64.
    for (int power = 5; power > -30; --power) {
        const double more = each + std::ldexp(1, power);
        if (reference::blocking(first_mode_channels, offered(more)) < blocking) each = more;
    }
    // Both halves together, less what the first mode's group blocks. Overflow alone is not a loss.
    return {2 * each - blocking * offered(each), own_blocking(each)};
}

using BlockingDualMode = test_support::MachineTest;

TEST_F(BlockingDualMode, IterationHoldsTheFirstModeAtTheGrade) {
    // Two cases lie at the edges: with no second mode channels all of that traffic overflows, and
    // a blocking of 0.999 on a single channel takes 999 erlangs.
    const struct {
        int first, second;
        float grade, share;
    } cases[] = {{20, 30, 0.02f, 0.5f}, {5, 12, 0.01f, 1},       {30, 3, 0.3f, 0.1f},
                 {10, 0, 0.02f, 0.5f},  {900, 900, 1e-6f, 0.6f}, {1, 1, 0.999f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second << " channels");
        const auto found = dual_mode_traffic_iteration(c.first, c.second, c.grade, c.share).value();
        const double second_mode = found.second_mode_erlangs;
        const double own_blocking = reference::blocking(c.second, second_mode);
        // The first mode's own traffic follows from the share: 0.5 adds as much as the second mode
        // has, 0.1 adds nine times as much and 1 adds nothing.
        const double offered = second_mode * (own_blocking + (1 - c.share) / c.share);
        const double blocking = reference::blocking(c.first, offered);
        // Compared as a ratio, so that the tolerance means the same for a grade of 1e-6 as for
        // 0.3.
        EXPECT_NEAR(blocking / c.grade, 1, 0.01);
        EXPECT_NEAR(found.own_blocking / own_blocking, 1, 1e-4);
        EXPECT_NEAR(found.end_to_end_blocking / (own_blocking * blocking), 1, 1e-4);
        EXPECT_NEAR(found.first_mode_offered_erlangs / offered, 1, 1e-5);
        EXPECT_NEAR(found.total_offered_erlangs / (second_mode + offered), 1, 1e-5);
    }
}

TEST_F(BlockingDualMode, IterationShowsItsTraffic) {
    const auto found = dual_mode_traffic_iteration(5, 12, 0.01f, 1).value();
    EXPECT_TRUE(screen().shows(18, 6, "traffic this itteration "));
    EXPECT_NEAR(std::stod(screen().text_at(18, 29, 10)), found.second_mode_erlangs, 1e-5);
}

TEST_F(BlockingDualMode, PlanKeepsTheCheapestAndTheBusiestSplit) {
    const auto plan = dual_mode_circuits(30, 1.5f, 0.02f, 0.5f, 3).value();
    // A split is loaded to within 2 % of the grade.
    const auto lightest = [](int channels) { return exact_split(channels, 0.02 * 0.98); };
    const auto heaviest = [](int channels) { return exact_split(channels, 0.02 * 1.02); };
    for (const auto& [channels, carried_erlangs, blocking] : {plan.cheapest, plan.busiest}) {
        // More load brings more carried traffic and more blocking, so the lighter loading gives
        // the lower bounds and the heavier one the upper bounds.
        EXPECT_GE(carried_erlangs, lightest(channels).carried_erlangs);
        EXPECT_LE(carried_erlangs, heaviest(channels).carried_erlangs);
        // A second mode call is lost only if both groups block it, hence the product of the two
        // blockings.
        EXPECT_GE(blocking, 0.02 * lightest(channels).own_blocking);
        EXPECT_LE(blocking, 0.02 * heaviest(channels).own_blocking);
    }

    // A first mode channel costs 1 and a second mode channel 1.5: 15 of the latter give 25 + 22.5
    // = 47.5, and 18 give 24 + 27 = 51.
    const auto cost = [](int channels) { return 30 - channels / 3.0 + 1.5 * channels; };
    EXPECT_NEAR(plan.lowest_cost_per_erlang,
                cost(plan.cheapest.second_mode_channels) / plan.cheapest.carried_erlangs, 1e-5);
    // The chosen splits must hold against these even when each is taken at its lightest permitted
    // load.
    for (const int tried : {15, 18, 21, 24}) {
        EXPECT_GE(plan.busiest.carried_erlangs, lightest(tried).carried_erlangs) << tried;
        EXPECT_LE(plan.lowest_cost_per_erlang, cost(tried) / lightest(tried).carried_erlangs)
            << tried;
    }
    EXPECT_EQ(plan.cheapest.second_mode_channels, 15);
    EXPECT_EQ(plan.busiest.second_mode_channels, 18);
    // 21 and 24 were the two worse splits.
    EXPECT_TRUE(screen().shows(18, 6, "looking at     24 second mode channels"));
}

TEST_F(BlockingDualMode, PlanLeavesTheFirstModeAChannel) {
    const auto plan = dual_mode_circuits(6, 0.5f, 0.02f, 1, 3).value();
    EXPECT_EQ(plan.cheapest.second_mode_channels, 12);
    // 15 second mode channels leave 6 - 5 = 1 for the first mode. 18 would leave none, so 15 is
    // the last number looked at.
    EXPECT_TRUE(screen().shows(18, 6, "looking at     15 second"));
    EXPECT_FALSE(dual_mode_circuits(2, 0.5f, 0.02f, 1, 1));
}

TEST_F(BlockingDualMode, PlanIsFoundForASecondModeSmallerThanOneConversion) {
    const auto plan = dual_mode_circuits(10, 0.5f, 0.02f, 0.1f, 3).value();
    // The second mode's tenth, about 0.48 erlang, overflows from three channels by only about 1
    // percent, so the estimate below can leave that out.
    EXPECT_EQ(plan.busiest.second_mode_channels, 3);
    // Nine channels take 4.34 erlangs at 2 %, which is nine tenths of the traffic.
    EXPECT_NEAR(plan.busiest.carried_erlangs, 4.34 / 0.9 - 0.02 * 4.34, 0.03);
}

TEST_F(BlockingDualMode, WithoutASecondModeTheStationHasItsErlangBCapacity) {
    const auto plan = dual_mode_circuits(10, 0.5f, 0.02f, 0, 3).value();
    for (const DualModeSplit& split : {plan.cheapest, plan.busiest}) {
        EXPECT_EQ(split.second_mode_channels, 0);
        EXPECT_NEAR(split.carried_erlangs, 5.084, 1e-3);
        // Without channels of its own a second mode call goes straight to the first mode's group,
        // so its blocking is the grade itself.
        EXPECT_EQ(split.second_mode_blocking, 0.02f);
    }
    const auto found = dual_mode_traffic_iteration(10, 6, 0.02f, 0).value();
    EXPECT_EQ(found.second_mode_erlangs, 0);
    EXPECT_EQ(found.end_to_end_blocking, 0.02f);
    EXPECT_NEAR(found.total_offered_erlangs, 5.084, 1e-3);
}

TEST_F(BlockingDualMode, SaysWhenTheGradeIsOutOfReach) {
    EXPECT_FALSE(dual_mode_circuits(30, 0.5f, 1e-8f, 0.5f, 3));
    EXPECT_FALSE(dual_mode_traffic_iteration(20, 30, 1e-8f, 0.5f));
    // A group of no channels blocks whatever it is offered, so no traffic can meet 2 percent.
    EXPECT_FALSE(dual_mode_traffic_iteration(0, 30, 0.02f, 0.5f));
}

}  // namespace
