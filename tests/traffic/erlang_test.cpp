/*
 * Checks the single-precision Erlang B and C functions against table values and against the
 * extended-precision sums in reference.h. A channel count must meet the grade where one channel
 * fewer would not, and a capacity is put back into the reference sums, which must return the
 * grade. The searches answer with an optional, so the tests also pin down which arguments give no
 * value and which give a plain 0. For repeated calls the expected loss comes from a separate loop,
 * blocking_with_retries.
 */
#include "traffic/erlang.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/traffic/reference.h"

namespace {

using namespace traffic;

constexpr float grades[] = {1e-6f, 0.001f, 0.02f, 0.3f, 0.9f, 0.999f};

// One erlang on one channel blocks exactly 1/2, so a grade that is just met counts as met. The
// same erlang in a queue needs 2 channels, because a queue with no channel to spare delays every
// call. Even the smallest float above 0 needs a channel; only a traffic of 0 needs none.
TEST(ErlangChannels, GivesTheTableValues) {
    const struct {
        float traffic, grade;
        int erlang_b, erlang_c;
    } cases[] = {
        {0, 0.02f, 0, 0},      {10, 0.02f, 17, 18},
        {0.1f, 0.2f, 1, 1},    {1, 0.5f, 1, 2},  // a blocking of exactly 1/2
        {9, 0.9f, 1, 10},                        // and of exactly 9/10, which 32 bits round down
        {1e-45f, 0.02f, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(erlang_b_channels(c.traffic, c.grade), c.erlang_b) << c.traffic << " erlangs";
        EXPECT_EQ(erlang_c_channels(c.traffic, c.grade), c.erlang_c) << c.traffic << " erlangs";
    }
}

TEST(ErlangChannels, FindsTheLeastCountThatMeetsTheGrade) {
    for (const float grade : grades) {
        // Steps of 7 % give every size of group a like share of the loads, and 1100 erlangs stay
        // well within the range of the reference sums.
        for (float traffic = 0.003f; traffic < 1100; traffic *= 1.07f) {
            SCOPED_TRACE(testing::Message() << traffic << " erlangs at " << grade);
            const int b = erlang_b_channels(traffic, grade).value();
            // The cast rounds the reference to the precision of the grade, so a blocking that
            // equals the grade in 32 bits passes.
            EXPECT_LE(static_cast<float>(reference::blocking(b, traffic)), grade);
            // With b at 1 this asks for the blocking of no channels, which the reference gives as
            // 1, above every grade in the list.
            EXPECT_GT(reference::blocking(b - 1, traffic), grade);
            const int c = erlang_c_channels(traffic, grade).value();
            EXPECT_LE(static_cast<float>(reference::delay(c, traffic)), grade);
            EXPECT_GT(reference::delay(c - 1, traffic), grade);
        }
    }
}

// With one channel to spare at 20000 erlangs the delay is about 0.991, already under 0.999, so the
// first count above the traffic is the answer.
TEST(ErlangChannels, QueueHasMoreChannelsThanErlangsAtTheLoosestGrades) {
    EXPECT_EQ(erlang_c_channels(20000, 0.999f), 20001);
    EXPECT_EQ(erlang_c_channels(32766, 0.9999999f), 32767);
}

TEST(ErlangChannels, SaysWhenNoCountWillDo) {
    // Both ends of the grade's range, 0 and 1, are refused, as is negative traffic.
    const struct {
        float traffic, grade;
    } cases[] = {{40000, 0.02f}, {1e38f, 0.999f}, {10, 0}, {10, 1}, {-10, 0.02f}};
    for (const auto& c : cases) {
        EXPECT_FALSE(erlang_b_channels(c.traffic, c.grade)) << c.traffic << " at " << c.grade;
        EXPECT_FALSE(erlang_c_channels(c.traffic, c.grade)) << c.traffic << " at " << c.grade;
    }
    // Erlang B may have fewer channels than erlangs, as lost calls take up none. A queue would
    // need at least 32768 for this traffic.
    EXPECT_TRUE(erlang_b_channels(32767, 0.02f));
    EXPECT_FALSE(erlang_c_channels(32767, 0.02f));
}

TEST(LostTraffic, IsTheBlockedOrDelayedShare) {
    // Lost traffic is the load times the blocking, here 10 times 0.21458.
    EXPECT_NEAR(erlang_b_lost_traffic(10, 10), 2.1458, 1e-4);
    EXPECT_NEAR(erlang_b_lost_traffic(100, 1), 99.0099, 1e-4);
    // Without channels the whole load is lost.
    EXPECT_EQ(erlang_b_lost_traffic(7, 0), 7);
    EXPECT_NEAR(erlang_c_lost_traffic(10, 12), 4.494, 1e-3);
    EXPECT_FLOAT_EQ(erlang_c_lost_traffic(3, 1), 9);  // for one channel C is A, overloaded or not
}

TEST(LostTraffic, NeverTakesTheBlockingBelowOneInTenMillion) {
    EXPECT_FLOAT_EQ(erlang_b_lost_traffic(1, 30), 1e-7f);
    EXPECT_FLOAT_EQ(erlang_b_lost_traffic(2, max_channels), 2e-7f);
    // The floor applies to the blocking B, from which the delay follows as about B * N / (N - A),
    // hence the factor 30 / 29.
    EXPECT_FLOAT_EQ(erlang_c_lost_traffic(1, 30), 1e-7f * 30 / 29);
}

TEST(LostTraffic, IsZeroWithoutTrafficOrWhereTheArithmeticFails) {
    EXPECT_EQ(erlang_b_lost_traffic(0, 5), 0);
    EXPECT_EQ(erlang_b_lost_traffic(INFINITY, 5), 0);
    EXPECT_EQ(erlang_c_lost_traffic(0, 5), 0);
    // No channels give 0 in the queued form, whereas the Erlang B form above returns the whole
    // load.
    EXPECT_EQ(erlang_c_lost_traffic(5, 0), 0);
}

TEST(ErlangCapacity, GivesTheTableValues) {
    // One channel blocks A / (1 + A), so a grade of 0.02 gives 0.02 / 0.98, or 1/49.
    EXPECT_FLOAT_EQ(erlang_b_capacity(1, 0.02f).value(), 1.0f / 49);
    EXPECT_NEAR(erlang_b_capacity(10, 0.02f).value(), 5.084, 1e-3);
    EXPECT_NEAR(erlang_b_capacity(600, 0.02f).value(), 587.2, 0.05);
    EXPECT_NEAR(erlang_c_capacity(10, 0.02f).value(), 4.540, 1e-3);
    // A group of no channels, or of a negative number, has a capacity of 0 rather than no value.
    EXPECT_EQ(erlang_b_capacity(0, 0.02f), 0);
    EXPECT_EQ(erlang_c_capacity(-3, 0.02f), 0);
}

TEST(ErlangCapacity, MeetsTheGradeForEveryGroupUpToAThousand) {
    for (const float grade : grades) {
        for (int channels = 1; channels <= 1000; ++channels) {
            SCOPED_TRACE(testing::Message() << channels << " channels at " << grade);
            const float b = erlang_b_capacity(channels, grade).value();
            // The error is measured relative to the grade: at 1e-6 the blocking may be off by no
            // more than 1e-9.
            ASSERT_NEAR(reference::blocking(channels, b) / grade, 1, 0.001);
            const float c = erlang_c_capacity(channels, grade).value();
            ASSERT_NEAR(reference::delay(channels, c) / grade, 1, 0.001);
            // Needs its own check, since the reference delay is 1 for any overloaded queue, which
            // at a grade of 0.999 is barely outside the tolerance.
            ASSERT_LT(c, channels);
        }
    }
}

TEST(ErlangCapacity, NeverOverloadsAQueue) {
    // For 1000 channels the exact capacity is only about 0.000003 below 1000, where neighbouring
    // floats are 0.00006 apart, so plain rounding would return 1000 itself.
    for (const int channels : {1, 7, 1000})
        EXPECT_LT(erlang_c_capacity(channels, 0.9999999f).value(), channels);
}

TEST(ErlangCapacity, SaysWhenItCannotReachTheGrade) {
    EXPECT_FALSE(erlang_b_capacity(10, 0));
    EXPECT_FALSE(erlang_c_capacity(10, 1));
    EXPECT_FALSE(erlang_b_capacity(max_channels + 1, 0.02f));
    // The first estimate is too small for a step of 10 % to change it.
    EXPECT_FALSE(erlang_b_capacity(2, 1e-45f));
}

// Finds the balance by repetition: blocked calls that try again are added to the load, which
// changes the blocking. One erlang on one channel with half the blocked calls retrying goes from 1
// to 1 + 0.5 * 1 * 0.5 = 1.25 in the first pass. A share below 1 is needed for the load to settle.
double blocking_with_retries(int channels, double traffic, double retry_share) {
    double offered = traffic;
    for (int pass = 0; pass < 200; ++pass)
        offered = traffic + retry_share * offered * reference::blocking(channels, offered);
    return reference::blocking(channels, offered);
}

TEST(Retries, AddChannelsAndGiveTheLossOfTheFinalGroup) {
    const struct {
        float traffic, grade, retry_share, channels;
    } cases[] = {
        {10, 0.02f, 0, 17},         {10, 0.013f, 0.8f, 18},  // 17 would do without the retries
        {10, 0.013f, 0.05f, 18},     // balanced in the very pass that adds the channel
        {10.5f, 0.4f, 0.5f, 11.5f},  // Erlang B asks for fewer channels than erlangs
        {5000, 0.02f, 0.5f, 5001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.traffic << " erlangs, " << c.retry_share << " retry");
        const auto group = erlang_b_with_retries(c.traffic, c.grade, c.retry_share).value();
        EXPECT_EQ(group.channels, c.channels);
        // The cast drops the half channel of the 11.5 case, so the loss expected there is that of
        // 11 whole channels.
        const double b =
            blocking_with_retries(static_cast<int>(c.channels), c.traffic, c.retry_share);
        // A call is lost when it is blocked and not tried again, on the first or any later
        // attempt; the series sums to this quotient. With b and the share both 1/2 it is 0.25 /
        // 0.75, or 1/3.
        EXPECT_NEAR(group.share_finally_lost, (1 - c.retry_share) * b / (1 - c.retry_share * b),
                    1e-4);
    }
    EXPECT_EQ(erlang_b_with_retries(0, 0.02f, 0.5f).value().channels, 0);
    // Erlang B alone would manage with far fewer channels at so loose a grade, but the group gets
    // more channels than erlangs, and 33001 are too many.
    EXPECT_FALSE(erlang_b_with_retries(33000, 0.4f, 0.5f));
}

TEST(PowerOverFactorial, WorksInSixtyFourBits) {
    EXPECT_EQ(power_over_factorial(7, 0), 1);
    EXPECT_EQ(power_over_factorial(7, -2), 1);
    EXPECT_DOUBLE_EQ(power_over_factorial(2, 3), 8.0 / 6);
    // 700^720 is far beyond a double, yet the quotient, about 1e302, still fits. Comparing
    // logarithms, with lgamma(721) for the log of 720!, keeps the expected side in range too.
    EXPECT_NEAR(std::log(power_over_factorial(700, 720)), 720 * std::log(700) - std::lgamma(721),
                1e-9);
}

}  // namespace
