/*
 * Checks the mean and variance of the traffic that overflows a group, the random traffic and group
 * that would produce such an overflow, and the channels worth adding for it. The expected moments
 * are worked out from the blocking and delay sums in reference.h or given as figures. Channel
 * counts may be fractional here, so several cases lie between whole groups.
 */
#include "traffic/overflow.h"

#include <gtest/gtest.h>

#include "tests/traffic/reference.h"

namespace {

using namespace traffic;

TEST(OverflowMoments, OfAWholeGroup) {
    const auto lost = erlang_b_overflow_moments(10, 10).value();
    EXPECT_NEAR(lost.mean, 2.1458, 1e-4);
    EXPECT_NEAR(lost.variance, 4.3624, 1e-4);
    // The load an eleventh channel would carry: the overflow falls from 2.1458 to 1.6323 erlangs.
    EXPECT_NEAR(lost.next_channel_erlangs, 0.5135, 1e-4);
    EXPECT_NEAR(erlang_c_overflow_moments(10, 12).value().mean, 4.4939, 1e-4);
    // This function takes the channels first and the traffic second. The result lies halfway
    // between the overflows of 10 erlangs from 10 and from 11 channels.
    EXPECT_NEAR(overflow_traffic_interpolated(10.5f, 10).value(), 1.8891, 1e-4);
}

TEST(OverflowMoments, AreInterpolatedBetweenWholeGroups) {
    const struct {
        decltype(&erlang_b_overflow_moments) moments;
        decltype(&reference::blocking) probability;
    } forms[] = {{erlang_b_overflow_moments, reference::blocking},
                 {erlang_c_overflow_moments, reference::delay}};
    for (const auto& form : forms) {
        const auto a_quarter_past = [&](int channels) {
            // Three quarters of one group and one quarter of the next, each already multiplied by
            // the 10 erlangs.
            return 7.5 * form.probability(channels, 10) + 2.5 * form.probability(channels + 1, 10);
        };
        const double mean = a_quarter_past(12);
        const auto found = form.moments(10, 12.25f).value();
        EXPECT_NEAR(found.mean, mean, 1e-5);
        // The 3.25 is 12.25 + 1 - 10, channels plus one less the traffic, so the variance uses the
        // fractional count itself and is not interpolated.
        EXPECT_NEAR(found.variance, mean * (1 - mean + 10 / (mean + 3.25)), 1e-5);
        EXPECT_NEAR(found.next_channel_erlangs, mean - a_quarter_past(13), 1e-5);
    }
}

TEST(OverflowMoments, WithoutTrafficOrChannels) {
    const auto idle = erlang_c_overflow_moments(0, 5).value();
    EXPECT_EQ(idle.mean, 0);
    EXPECT_EQ(idle.variance, 0);

    // Without channels all traffic passes on unchanged, and random traffic has a variance equal to
    // its mean.
    const auto still_random = erlang_b_overflow_moments(4, 0).value();
    EXPECT_FLOAT_EQ(still_random.mean, 4);
    EXPECT_FLOAT_EQ(still_random.variance, 4);
    // Four erlangs overload half a channel, so the queued form has no result.
    EXPECT_FALSE(erlang_c_overflow_moments(4, 0.5f));
}

TEST(EquivalentRandom, FollowsRapp) {
    const struct {
        float mean, variance, traffic, channels;
    } cases[] = {{2, 4, 10, 40.0f / 3 - 3}, {5, 5, 5, 0}, {0, 3, 0, 0}};
    // For mean 2 and variance 4 the ratio is 2, so the traffic is 4 + 3 * 2 * 1 = 10 and the
    // channels are 10 * 4 / 3 - 3. A ratio of 1 is random traffic already and needs no group
    // before it.
    for (const auto& c : cases) {
        const auto equivalent = rapp_equivalent_random(c.mean, c.variance).value();
        EXPECT_NEAR(equivalent.traffic_erlangs, c.traffic, 1e-5) << c.mean;
        EXPECT_NEAR(equivalent.channels, c.channels, 1e-5) << c.mean;
    }
    EXPECT_FALSE(rapp_equivalent_random(0.5f, 0.25f));  // the formula's pole
}

TEST(OverflowCircuits, KeepsTheChannelsThatCarryEnough) {
    const struct {
        float mean, variance, least;
        OverflowGroup expected;
    } cases[] = {
        {5, 5, 0.1f, {9, 0.1873f, 0.3327f}},
        // The ninth channel carries 0.163, nearer to 0.16 than the tenth's 0.095.
        {5, 5, 0.16f, {8, 0.1873f, 0.3327f}},
        {5, 5, 0.7f, {2, 2.6483f, 3.6682f}},
        {10, 20, 0.3f, {13.6364f, 1.0717f, 3.3752f}},
        {0, 0, 0.1f, {0, 0, 0}},
        // No channel is worth having, and the count must not fall below 0.
        {2, 4, 0.8f, {0, 2, 4}},
        {5, 5, 2, {0, 5, 5}},
    };
    // When no channel is kept, the overflow must be the offered mean and variance untouched, as in
    // the two last cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mean << ", " << c.variance << ", " << c.least);
        const auto group = overflow_equivalent_circuits(c.mean, c.variance, c.least).value();
        EXPECT_NEAR(group.channels, c.expected.channels, 1e-4);
        EXPECT_NEAR(group.overflow_mean, c.expected.overflow_mean, 1e-4);
        EXPECT_NEAR(group.overflow_variance, c.expected.overflow_variance, 1e-4);
    }
}

TEST(OverflowCircuits, SaysWhenEveryChannelWouldBeWorthHaving) {
    // Each further channel carries a little more than 0 erlangs, so a least load of 0 never ends
    // the search. With 40000 erlangs every channel up to the limit carries more than half an
    // erlang.
    EXPECT_FALSE(overflow_equivalent_circuits(5, 5, 0));
    EXPECT_FALSE(overflow_equivalent_circuits(40000, 40000, 0.5f));
}

}  // namespace
