/*
 * Checks the mean wait and queue length of a group with waiting calls, and the two searches built
 * on that wait: the least channels for a given queue time and the most traffic for given channels.
 * Sweeps compare the results with reference.h, which needs more channels than erlangs. The channel
 * search can come back empty, while the capacity is a plain number.
 */
#include "traffic/queueing.h"

#include <cmath>
#include <numbers>

#include "tests/support/machine_test.h"
#include "tests/traffic/reference.h"

namespace {

using namespace traffic;

TEST(QueueMetrics, GivesTheTableValues) {
    const struct {
        float traffic;
        int channels;
        float holding_time_s, calls, wait_s;
    } cases[] = {
        {10, 12, 120, 2.247f, 26.96f}, {0.5f, 1, 100, 0.5f, 100}, {5, 6, 60, 2.938f, 35.25f}};
    // One channel at half an erlang delays half the calls, so the wait is 0.5 * 100 / 0.5 = 100 s.
    for (const auto& c : cases) {
        const auto queue = mmn_queue_metrics(c.traffic, c.channels, c.holding_time_s).value();
        EXPECT_NEAR(queue.mean_waiting_calls, c.calls, 1e-3) << c.traffic << " erlangs";
        EXPECT_NEAR(queue.mean_wait_s, c.wait_s, 1e-2) << c.traffic << " erlangs";
    }
}

TEST(QueueMetrics, StaysRightForLargeGroups) {
    for (const int channels : {720, 1000, 10000}) {
        const float traffic = channels - 8.0f;
        EXPECT_NEAR(mmn_queue_metrics(traffic, channels, 20).value().mean_wait_s,
                    reference::mean_wait_s(channels, traffic, 20), 1e-5);
    }
    // With one channel to spare, the probability of delay tends to 1 - sqrt(pi / 2N).
    EXPECT_NEAR(mmn_queue_metrics(32766, 32767, 1).value().mean_wait_s,
                1 - std::sqrt(std::numbers::pi / (2 * 32767)), 1e-4);
}

TEST(QueueMetrics, HasNoResultWithoutASteadyQueue) {
    EXPECT_FALSE(mmn_queue_metrics(0, 5, 60));
    EXPECT_FALSE(mmn_queue_metrics(0.5f, 0, 60));
    // With as many erlangs as channels the queue grows without end and has no mean wait.
    EXPECT_FALSE(mmn_queue_metrics(5, 5, 60));
}

using QueuedSearch = test_support::MachineTest;

TEST_F(QueuedSearch, GivesTheTableValues) {
    EXPECT_EQ(queued_channels_needed(0, 5, 60), 0);
    EXPECT_EQ(queued_channels_needed(5, 5, 60), 8);
    EXPECT_EQ(queued_channels_needed(2, 1, 100), 6);
    EXPECT_EQ(queued_channels_needed(10, 10, 120), 14);
    EXPECT_EQ(queued_channels_needed(0.5f, 100, 100), 1);  // a wait of exactly the queue time
    // For one channel the wait is 100 * A / (1 - A), which is 10 s at 1/11 of an erlang.
    EXPECT_NEAR(queued_capacity(1, 10, 100), 0.0910, 1e-4);
    EXPECT_NEAR(queued_capacity(12, 10, 120), 8.90, 0.005);
}

// The ratio of queue time to holding time runs from 33 down to below 1e-22, so the waits allowed
// go from very lenient to almost none.
constexpr struct {
    float queue_s, holding_s;
} times[] = {{10, 20}, {10, 1000}, {100, 3}, {14.9f, 120}, {0.001f, 0.001f}, {1e-20f, 120}};

TEST_F(QueuedSearch, FindsTheLeastChannelsThatKeepTheWait) {
    for (const auto& t : times) {
        for (float traffic = 0.003f; traffic < 1100; traffic *= 1.11f) {
            SCOPED_TRACE(testing::Message() << traffic << " erlangs, " << t.queue_s << " s");
            const int channels = queued_channels_needed(traffic, t.queue_s, t.holding_s).value();
            // Stops the test before the reference divides by a spare capacity of 0 or less.
            ASSERT_GT(channels, traffic);
            EXPECT_LE(reference::mean_wait_s(channels, traffic, t.holding_s), t.queue_s);
            // One channel fewer would be no steady queue, so there is no wait to compare and the
            // count is the least already.
            if (channels - 1 <= static_cast<double>(traffic)) continue;
            EXPECT_GT(reference::mean_wait_s(channels - 1, traffic, t.holding_s), t.queue_s);
        }
    }
}

TEST_F(QueuedSearch, UsesEveryChannelThereIsAndNoMore) {
    // 32767 is the only count above this traffic that the search may use.
    EXPECT_EQ(queued_channels_needed(32766.5f, 100, 1), 32767);
    // The first estimate would be far more than 32767.
    EXPECT_EQ(queued_channels_needed(32700, 1e-6f, 1e-6f), 32701);
    // Even all 32767 channels leave only 7 to spare, and calls of 120 s then wait far longer than
    // 1 s.
    EXPECT_FALSE(queued_channels_needed(32760, 1, 120));
    EXPECT_FALSE(queued_channels_needed(32767, 100, 1));
    EXPECT_FALSE(queued_channels_needed(10, 0, 120));
}

TEST_F(QueuedSearch, CapacityMeetsTheQueueTime) {
    for (const auto& t : times) {
        // Goes through 1 to 10 one by one and then in steps of 45, which end exactly on 1000.
        for (int channels = 1; channels <= 1000; channels += channels < 10 ? 1 : 45) {
            const float traffic = queued_capacity(channels, t.queue_s, t.holding_s);
            // The wait climbs steeply near full load, so it is compared as a ratio, within 0.5 %
            // up to 4 channels and 5 % above.
            EXPECT_NEAR(reference::mean_wait_s(channels, traffic, t.holding_s) / t.queue_s, 1,
                        channels <= 4 ? 0.005 : 0.05)
                << channels << " channels, " << t.queue_s << " s";
        }
    }
}

TEST_F(QueuedSearch, CapacityStaysBelowTheChannelsWhenTheWaitIsNeverThatLong) {
    // From 50 erlangs the first step lands exactly on 51.
    for (const int channels : {1, 51, 1000}) {
        // Calls of 1e-20 s would wait 100 s only within 1e-22 erlangs of full load, closer than a
        // float can come. The search must still stop short of the channels, but by no more than 1
        // %.
        const float traffic = queued_capacity(channels, 100, 1e-20f);
        EXPECT_LT(traffic, channels);
        EXPECT_GE(traffic, 0.99f * channels);
    }
    EXPECT_EQ(queued_capacity(0, 10, 20), 0);
}

}  // namespace
