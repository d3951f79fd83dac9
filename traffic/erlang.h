#pragma once

#include <optional>

#include "traffic/domain.h"

/// Erlang B (blocked calls are lost) and Erlang C (blocked calls wait). Nothing here prints.
namespace traffic {

/// The least channel count whose blocking is at most the grade; 0 for no traffic. Needs a traffic
/// of 0 or more and 0 < grade < 1. One pass of the recursion, which gives up at max_channels.
std::optional<int> erlang_b_channels(float traffic_erlangs, float grade);

/// The same for the probability of delay. With any traffic at all the count is above it.
std::optional<int> erlang_c_channels(float traffic_erlangs, float grade);

/// The lost-traffic functions never take the blocking to be less than this.
inline constexpr double least_blocking = 1e-7;

/// The erlangs that find every channel busy: all of them when there is no channel. Gives 0 where
/// it cannot be computed (a traffic that is negative or not finite, more than max_channels).
float erlang_b_lost_traffic(float traffic_erlangs, int channels);

/// The erlangs that must wait. The formula is applied to an overloaded group too, where it gives
/// more than was offered. Gives 0 where it cannot be computed: as above, for a count of 0, which
/// the formula divides by, and on overflow.
float erlang_c_lost_traffic(float traffic_erlangs, int channels);

/// The erlangs at which the blocking is within 0.1 % of the grade; 0 for a count of 0 or less.
/// Needs 0 < grade < 1. The estimate moves by 10 % until it has passed the target and then closes
/// in by halves. The search gives up after 2000 passes, which takes a grade below 1e-38.
std::optional<float> erlang_b_capacity(int channels, float grade);

/// The same for the probability of delay. The traffic is always below the channel count.
std::optional<float> erlang_c_capacity(int channels, float grade);

struct GroupWithRetries {
    /// Where Erlang B asks for fewer channels than erlangs, the count starts from the traffic
    /// plus one and keeps its fraction.
    float channels;
    float share_finally_lost;
};

/// The channels for a traffic of which `retry_share` (0 to 1) of the blocked calls is offered
/// again; zeros for no traffic. Channels are added while the traffic is balanced with its retries.
/// The search ends when the grade is met and the balance is within 0.0001 erlang, and gives up
/// after 5000 passes, which may be too few when every blocked call returns to a nearly full group.
std::optional<GroupWithRetries> erlang_b_with_retries(float traffic_erlangs, float grade,
                                                      float retry_share);

/// base^n / n!, and 1 for an n of 0 or less. Infinite once a term on the way has overflowed, which
/// takes a base above 700.
double power_over_factorial(float base, int n);

}  // namespace traffic
