#pragma once

#include <optional>

#include "traffic/domain.h"

/// The traffic that one group of channels passes on to the next. It is peaked: its variance, in
/// erlangs squared, exceeds its mean. Channel counts may be fractional. Nothing here prints.
namespace traffic {

/// The erlangs lost by 0 to max_channels channels, linear between the whole counts on either side.
/// Needs a traffic of 0 or more.
std::optional<float> overflow_traffic_interpolated(float channels, float traffic_erlangs);

struct OverflowMoments {
    float mean;
    float variance;              ///< by Riordan's formula
    float next_channel_erlangs;  ///< what one more channel would take
};

/// The overflow of 0 to max_channels channels. Needs a traffic of 0 or more; none gives zeros.
std::optional<OverflowMoments> erlang_b_overflow_moments(float traffic_erlangs, float channels);

/// The same for the traffic that must wait; needs at least one channel. Riordan's formula is made
/// for lost calls, so the variance is only nominal here and may be negative.
std::optional<OverflowMoments> erlang_c_overflow_moments(float traffic_erlangs, float channels);

struct EquivalentRandom {
    float traffic_erlangs;
    float channels;
};

/// Rapp's approximation of the random traffic and the group whose overflow has this mean and
/// variance. Needs both to be 0 or more; a mean of 0 gives zeros.
std::optional<EquivalentRandom> rapp_equivalent_random(float mean, float variance);

struct OverflowGroup {
    float channels;
    float overflow_mean;
    float overflow_variance;
};

/// The channels to give a traffic of this mean and variance so that each carries at least
/// `least_erlangs_per_channel` (above 0), and what they pass on. The search ends at the first
/// channel that would carry less. The one before it is left out too if it was the nearer of the
/// two to that amount, though the mean and variance are still those of the group with it. Where no
/// channel is worth having, the traffic is passed on as it came.
std::optional<OverflowGroup> overflow_equivalent_circuits(float mean, float variance,
                                                          float least_erlangs_per_channel);

}  // namespace traffic
