#include "traffic/cost_factor.h"

#include <gtest/gtest.h>

namespace {

using namespace traffic;

// 30 of 50 erlangs would need 39 channels of their own at 2 %. With 24, 32 and 40 of them the
// common group needs 37, 32 and 29; it needs 32 with 31 of them, and 29 from 37 on.
TEST(CostFactor, KeepsTheFirstOfTheCheapestSplits) {
    const struct {
        int channels_per_unit;
        float relative_cost;
        CheapestSplit expected;
    } cases[] = {
        {8, 0.5f, {48, 32, 32}}, {8, 2, {85, 37, 24}}, {8, 0, {29, 29, 40}},
        {1, 0, {29, 29, 37}},    {1, 1, {63, 32, 31}}, {100, 1, {128, 28, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels_per_unit << " at " << c.relative_cost);
        const auto split =
            cost_factor_circuits(50, 0.02f, 0.6f, c.channels_per_unit, c.relative_cost).value();
        EXPECT_EQ(split.cost, c.expected.cost);
        EXPECT_EQ(split.common_channels, c.expected.common_channels);
        EXPECT_EQ(split.unit_channels, c.expected.unit_channels);
    }
}

TEST(CostFactor, SaysWhenTheUnitsCannotMeetTheGrade) {
    EXPECT_FALSE(cost_factor_circuits(50, 0.02f, 0, 8, 1));
    EXPECT_FALSE(cost_factor_circuits(50, 1e-8f, 0.6f, 8, 1));
    EXPECT_FALSE(cost_factor_circuits(30000, 0.02f, 1, 20000, 1));
}

}  // namespace
