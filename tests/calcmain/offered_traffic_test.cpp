/*
 * Checks the search for the offered traffic that makes a group of circuits carry a measured
 * traffic. The search reports its estimates through a callback, which lets the tests follow its
 * path as well as its result. An independent Erlang B recursion turns results back into carried
 * traffic for comparison.
 */
#include "calcmain/offered_traffic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace calcmain;

double erlang_b_carried(double offered, int circuits) {
    // With no circuits all calls are blocked, and each circuit added lowers the share. One erlang
    // on one circuit: 1 / (1 + 1) = 0.5 blocked, 0.5 carried.
    double blocking = 1;
    for (int n = 1; n <= circuits; ++n)
        blocking = offered * blocking / (n + offered * blocking);
    return offered * (1 - blocking);
}

TEST(OfferedTrafficSearch, ClimbsByTwoFixedStepsAndThenBySecants) {
    std::vector<float> estimates;
    const OfferedTraffic offered =
        offered_traffic_search(10, 12, [&](int, float next) { estimates.push_back(next); });
    const double expected[] = {10.01, 10.02, 11.216, 12.725, 13.213, 13.326, 13.333};
    ASSERT_EQ(estimates.size(), 8U);
    for (std::size_t pass = 0; pass < std::size(expected); ++pass)
        EXPECT_NEAR(estimates[pass], expected[pass], 0.002);
    EXPECT_NEAR(offered.erlangs, 13.333, 0.002);
}

TEST(OfferedTrafficSearch, LargeGroupsStartHigherAndStepFurther) {
    // The last term is the carried traffic over 3000: 0.0335, 0.0667 and 0.4.
    const struct {
        float carried;
        int circuits;
        double second_estimate;
    } cases[] = {
        {100.5, 111, 100.5 + 0.4 * 100.5 / 10.5 + 0.0335},
        {200, 221, 200 + 0.0667},
        {1200, 1210, 1248 * 1.8 / 1.4 + 0.4},
    };
    for (const auto& c : cases) {
        offered_traffic_search(c.carried, c.circuits, [&](int pass, float next) {
            if (pass == 1) {
                EXPECT_NEAR(next, c.second_estimate, 0.001);
            }
        });
    }
}

TEST(OfferedTrafficSearch, ResultCarriesTheMeasuredTraffic) {
    for (int tenths = 1; tenths <= 2001; ++tenths) {
        const float carried = tenths / 10.0F;
        // The count always exceeds 1.1 times the traffic, so the group is able to carry it: 10
        // erlangs get 12 circuits.
        const int circuits = static_cast<int>(1.1 * carried + 1);
        const float offered = offered_traffic_search(carried, circuits).erlangs;
        EXPECT_NEAR(erlang_b_carried(offered, circuits), carried, 0.0011);
    }
    EXPECT_EQ(offered_traffic_search(0.5, 200).erlangs, 0.5) << "the recursion must not overflow";
}

TEST(OfferedTrafficSearch, EndsWhenTheErrorStopsFalling) {
    // Eight circuits cannot carry ten erlangs, whatever is offered.
    float next_estimate = 0;
    const OfferedTraffic offered =
        offered_traffic_search(10, 8, [&](int, float next) { next_estimate = next; });
    EXPECT_EQ(next_estimate, offered.erlangs);
    // The shortfall is at least 10 - 8 = 2 erlangs.
    EXPECT_GT(offered.error_erlangs, 1);
}

}  // namespace
