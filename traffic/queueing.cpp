/*
 * Computes waits in a queue with unlimited waiting room and searches for the channels, or the
 * traffic, that suit a queue time. The channel search starts from a blocking estimate and then
 * steps one group up or down, so the recursion is not restarted. The capacity search rebuilds the
 * group for every trial. Both must keep the traffic below the channel count, where the wait is
 * defined.
 */
#include "traffic/queueing.h"

#include <algorithm>
#include <cmath>

#include "platform/narrowing.h"
#include "traffic/erlang_recursion.h"
#include "traffic/halving_step.h"
#include "traffic/progress.h"

namespace traffic {

namespace {

/// In holding times. Taken from the Erlang C probability rather than from the sum of A^k / k!,
/// which overflows at about 710 erlangs.
double mean_wait(const ErlangRecursion& group) {
    // For 3 erlangs on 4 channels this is 0.509 / (4 - 3) holding times, or about 61 s when calls
    // last 120 s.
    return group.delay() / (group.channels() - group.traffic());
}

float mean_wait_s(const ErlangRecursion& group, float holding_time_s) {
    return static_cast<float>(mean_wait(group) * holding_time_s);
}

/// Needs a traffic below max_channels, and gives a count above it.
ErlangRecursion first_channel_estimate(float traffic_erlangs, float queue_time_s) {
    ErlangRecursion group(traffic_erlangs);
    // Even if this stops short at max_channels, the answer may lie further down.
    group.grow_to_blocking(queue_time_s < 15 ? 0.02f * queue_time_s : 0.4f);
    // A blocking of up to 0.4 can be met with fewer channels than erlangs, where the wait formula
    // fails. The count is then raised to the traffic plus one, rounded: 51 for 50 erlangs.
    if (group.channels() <= group.traffic()) {
        const auto channels = static_cast<int>(platform::round_half_even(group.traffic() + 1));
        group.grow_to(std::min(channels, max_channels));
    }
    return group;
}

std::optional<int> search_upward(ErlangRecursion group, float queue_time_s, float holding_time_s) {
    while (group.channels() < max_channels) {
        group.add_channel();
        progress::show_circuit_estimate(group.channels());
        if (mean_wait_s(group, holding_time_s) <= queue_time_s) return group.channels();
    }
    return std::nullopt;
}

int search_downward(ErlangRecursion group, float queue_time_s, float holding_time_s) {
    // Shrinks only if the count stays above the traffic, which both the wait formula and the
    // accuracy of remove_channel need.
    while (group.channels() - 1 > group.traffic()) {
        group.remove_channel();
        progress::show_circuit_estimate(group.channels());
        // The group is already one channel too small here, so the count before it is the answer.
        if (mean_wait_s(group, holding_time_s) > queue_time_s) return group.channels() + 1;
    }
    progress::show_circuit_estimate(group.channels());
    return group.channels();
}

}  // namespace

std::optional<QueueMetrics> mmn_queue_metrics(float traffic_erlangs, int channels,
                                              float holding_time_s) {
    if (!is_positive(traffic_erlangs) || !is_group_size(channels) ||
        traffic_erlangs >= static_cast<float>(channels) || !is_nonnegative(holding_time_s))
        return std::nullopt;

    const ErlangRecursion group(traffic_erlangs, channels);
    const float wait_s = mean_wait_s(group, holding_time_s);
    if (!std::isfinite(wait_s)) return std::nullopt;
    // The traffic is also the number of arrivals per holding time, so by Little's law wait times
    // traffic gives the waiting calls.
    return QueueMetrics{static_cast<float>(mean_wait(group) * traffic_erlangs), wait_s};
}

std::optional<int> queued_channels_needed(float traffic_erlangs, float queue_time_s,
                                          float holding_time_s) {
    if (traffic_erlangs == 0) return 0;
    if (!is_positive(traffic_erlangs) || traffic_erlangs >= max_channels ||
        !is_positive(queue_time_s) || !is_nonnegative(holding_time_s))
        return std::nullopt;

    const ErlangRecursion group = first_channel_estimate(traffic_erlangs, queue_time_s);
    const std::optional<int> channels = mean_wait_s(group, holding_time_s) > queue_time_s
                                            ? search_upward(group, queue_time_s, holding_time_s)
                                            : search_downward(group, queue_time_s, holding_time_s);
    progress::erase_circuit_estimate();
    return channels;
}

float queued_capacity(int channels, float queue_time_s, float holding_time_s) {
    // Enough for steps of 2 % to cross every 32-bit traffic below the start.
    constexpr int max_passes = 6000;

    if (!is_group_size(channels) || !is_positive(queue_time_s) || !is_nonnegative(holding_time_s))
        return 0;

    const auto wait_at = [&](float traffic) {
        return mean_wait_s(ErlangRecursion(traffic, channels), holding_time_s);
    };
    const auto saturation = static_cast<float>(channels);
    // One channel cannot start at 0 erlangs, since a step taken as a share of the traffic would
    // never leave it.
    float traffic = channels > 1 ? saturation - 1 : 0.25f;
    float wait_s = wait_at(traffic);
    const float tolerance = traffic < 4 ? 0.005f : 0.05f;
    HalvingStep step(0.02, wait_s <= queue_time_s);
    for (int pass = 0; pass < max_passes; ++pass) {
        // An exact match can reach this line only on the first pass, as later ones end the loop.
        // It then keeps the starting direction.
        if (wait_s != queue_time_s) step.head(wait_s < queue_time_s);
        traffic = step.applied_to(traffic);
        // With 100 channels and a short wait at 99 erlangs, the first step gives 100.98. The trial
        // goes back to 99 and the step drops to 1 %, so the next one is 99.99.
        if (traffic >= saturation) {
            traffic = 0.99f * saturation;
            step.halve();
        }
        progress::show_capacity_estimate(traffic);
        wait_s = wait_at(traffic);
        if (std::abs(queue_time_s - wait_s) / queue_time_s <= tolerance) break;
    }
    return traffic;
}

}  // namespace traffic
