#pragma once

#include <optional>

#include "traffic/domain.h"

/// A station with two kinds of traffic and no queue. The second mode's is offered to channels of
/// its own and overflows to those of the first mode, whose blocking is held at the grade.
///
/// Both searches need 0 < grade < 1 and a second-mode share of the traffic from 0 to 1, and show
/// their progress on row 18. They move the second-mode traffic by 10 %, and by half as much after
/// every turn, and give up after 2000 passes on one split, as they must for a grade below 1e-7.
namespace traffic {

struct DualModeSplit {
    int second_mode_channels;
    float carried_erlangs;
    float second_mode_blocking;  ///< end to end: lost by both groups
};

struct DualModePlan {
    float lowest_cost_per_erlang;  ///< in first-mode channels
    DualModeSplit cheapest;
    DualModeSplit busiest;
};

/// Converts the station's channels one by one, each into `channels_per_conversion` of the second
/// mode that cost `relative_cost` (0 or more) apiece, and loads each split until its blocking is
/// within 2 % of the grade. It begins just above an estimate of what the second mode needs, so a
/// cheaper split below that is not seen.
///
/// The search ends at the second split that is worse than the best in both traffic and cost, or
/// before the one that leaves the first mode no channel; if that is the first, there is no plan.
/// With a share of 0 nothing is converted, the traffic is the station's Erlang B capacity and the
/// cost is given as 0.
std::optional<DualModePlan> dual_mode_circuits(int station_channels, float relative_cost,
                                               float grade, float second_mode_share,
                                               float channels_per_conversion);

struct DualModeTraffic {
    float end_to_end_blocking;  ///< of the second mode
    float own_blocking;         ///< of the second mode on its own channels
    float second_mode_erlangs;
    float first_mode_offered_erlangs;  ///< with the overflow of the second mode
    float total_offered_erlangs;       ///< to the two groups, so the overflow counts twice
};

/// Loads one split until its blocking is within 1 % of the grade. The first mode needs a channel.
/// With a share of 0 it is offered its Erlang B capacity.
std::optional<DualModeTraffic> dual_mode_traffic_iteration(int first_mode_channels,
                                                           int second_mode_channels, float grade,
                                                           float second_mode_share);

}  // namespace traffic
