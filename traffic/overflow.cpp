/*
 * Computes the mean and variance of the traffic a group passes on, and sizes a further group for
 * such peaked traffic. The forward path interpolates the loss between whole channel counts and
 * then applies Riordan's formula. The reverse path replaces the peaked traffic by a random one on
 * an equivalent group, loads channels from the first one up, and subtracts the equivalent channels
 * from the count. Work is done in 64 bits and narrowed at the end.
 */
#include "traffic/overflow.h"

#include <cmath>

#include "platform/narrowing.h"
#include "traffic/erlang_recursion.h"

namespace traffic {

using platform::stored_if_all_fit;

namespace {

// With no channels the whole traffic overflows and the variance equals the mean, as for random
// traffic. One erlang on one channel has a mean of 0.5 and a variance of 0.5 * (0.5 + 1 / 1.5),
// about 0.583.
double riordan_variance(double overflow_mean, double traffic_erlangs, double channels) {
    const double idle_channels = channels - (traffic_erlangs - overflow_mean);
    return overflow_mean * (1 - overflow_mean + traffic_erlangs / (idle_channels + 1));
}

struct Overflow {
    double mean;
    double next_channel_erlangs;
};

std::optional<Overflow> interpolate_overflow(float traffic_erlangs, float channels,
                                             Congestion congestion) {
    if (traffic_erlangs == 0) return Overflow{};
    if (!is_positive(traffic_erlangs) || !is_nonnegative(channels) || channels > max_channels)
        return std::nullopt;

    ErlangRecursion group(traffic_erlangs, static_cast<int>(channels));
    const double fraction = channels - std::floor(channels);
    // Losses at the whole count below, and at one and two channels more. The third is needed
    // because one more channel from a fractional count ends between the second and the third.
    double lost[3];
    for (double& erlangs : lost) {
        erlangs = traffic_erlangs * (group.*congestion)();
        group.add_channel();
    }
    const double first_takes = lost[0] - lost[1];
    const double second_takes = lost[1] - lost[2];
    // For 1 erlang on 1.5 channels the losses are 0.5, 0.2 and 0.0625, which gives a mean of 0.35
    // and 0.21875 erlang for the next channel.
    return Overflow{lost[0] - fraction * first_takes,
                    first_takes - fraction * (first_takes - second_takes)};
}

std::optional<OverflowMoments> overflow_moments(float traffic_erlangs, float channels,
                                                Congestion congestion) {
    if (traffic_erlangs == 0) return OverflowMoments{};
    const auto overflow = interpolate_overflow(traffic_erlangs, channels, congestion);
    if (!overflow) return std::nullopt;
    return stored_if_all_fit<OverflowMoments>(
        overflow->mean, riordan_variance(overflow->mean, traffic_erlangs, channels),
        overflow->next_channel_erlangs);
}

struct LoadedGroup {
    int channels_kept;  ///< may be one fewer than the group whose overflow this is
    double overflow_mean;
    double overflow_variance;
};

/// Offers random traffic to one channel after another until one would carry too little.
std::optional<LoadedGroup> load_channels(double traffic_erlangs, double least_erlangs_per_channel) {
    ErlangRecursion group(traffic_erlangs);
    double lost = traffic_erlangs;
    // Stands in for a channel before the first, so a first channel that falls short by more than 1
    // erlang gives a count of -1.
    double last_excess = 1;
    for (int channels = 0; channels <= max_channels; ++channels) {
        group.add_channel();
        const double lost_with_next = traffic_erlangs * group.blocking();
        const double excess = lost - lost_with_next - least_erlangs_per_channel;
        // At this point `channels` and `lost` describe the group without the channel just tried.
        // One erlang with at least 0.25 per channel stops at the third, which would take 0.1375.
        // The second exceeded the limit by 0.05, nearer than the shortfall of 0.1125, so one
        // channel is kept with the loss of two, 0.2.
        if (excess < 0)
            return LoadedGroup{last_excess < -excess ? channels - 1 : channels, lost,
                               riordan_variance(lost, traffic_erlangs, channels)};
        lost = lost_with_next;
        last_excess = excess;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> overflow_traffic_interpolated(float channels, float traffic_erlangs) {
    const auto overflow =
        interpolate_overflow(traffic_erlangs, channels, &ErlangRecursion::blocking);
    if (!overflow) return std::nullopt;
    return static_cast<float>(overflow->mean);
}

std::optional<OverflowMoments> erlang_b_overflow_moments(float traffic_erlangs, float channels) {
    return overflow_moments(traffic_erlangs, channels, &ErlangRecursion::blocking);
}

std::optional<OverflowMoments> erlang_c_overflow_moments(float traffic_erlangs, float channels) {
    // A count below 1 is cut to 0 channels, by which the delay formula would divide.
    if (traffic_erlangs != 0 && channels < 1) return std::nullopt;
    return overflow_moments(traffic_erlangs, channels, &ErlangRecursion::delay);
}

std::optional<EquivalentRandom> rapp_equivalent_random(float mean, float variance) {
    if (mean == 0) return EquivalentRandom{};
    if (!is_positive(mean) || !is_nonnegative(variance)) return std::nullopt;

    const double peakedness = static_cast<double>(variance) / mean;
    // A mean of 2 and a variance of 4 give a peakedness of 2, a traffic of 4 + 6 = 10 and 10.33
    // channels. Below a peakedness of 1 the second term is negative and can take the traffic below
    // 0, which overflow_equivalent_circuits checks for.
    const double traffic = variance + 3 * peakedness * (peakedness - 1);
    const double channels = traffic * (mean + peakedness) / (mean + peakedness - 1) - mean - 1;
    return stored_if_all_fit<EquivalentRandom>(traffic, channels);
}

std::optional<OverflowGroup> overflow_equivalent_circuits(float mean, float variance,
                                                          float least_erlangs_per_channel) {
    if (mean == 0) return OverflowGroup{};
    if (!is_positive(least_erlangs_per_channel)) return std::nullopt;

    // Equal moments mean random traffic, for which Rapp's formulas also give this traffic and no
    // channels, apart from rounding.
    const auto equivalent =
        mean == variance ? EquivalentRandom{mean, 0} : rapp_equivalent_random(mean, variance);
    if (!equivalent || !is_positive(equivalent->traffic_erlangs)) return std::nullopt;

    // The equivalent channels, which stand for wherever the traffic came from, are counted first.
    const auto group = load_channels(equivalent->traffic_erlangs, least_erlangs_per_channel);
    if (!group) return std::nullopt;
    const double added_channels = group->channels_kept - static_cast<double>(equivalent->channels);
    if (added_channels < 0) return OverflowGroup{0, mean, variance};
    if (added_channels > max_channels) return std::nullopt;
    return stored_if_all_fit<OverflowGroup>(added_channels, group->overflow_mean,
                                            group->overflow_variance);
}

}  // namespace traffic
