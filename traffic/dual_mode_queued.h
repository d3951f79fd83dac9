#pragma once

#include <optional>

#include "traffic/domain.h"

/// A station with two kinds of traffic. The second mode's is offered to channels of its own, and
/// what they lose joins the queue of the first mode. The queued searches show their progress.
namespace traffic {

struct DualModeChannels {
    int first_mode;
    int second_mode;
};

/// Gives the second mode the channels that each carry `least_erlangs_per_channel` (above 0), and
/// the first mode those that keep its mean wait within the queue time (above 0). The traffics and
/// the holding time must be 0 or more.
std::optional<DualModeChannels> dual_mode_step(float first_mode_erlangs, float second_mode_erlangs,
                                               float least_erlangs_per_channel, float queue_time_s,
                                               float holding_time_s);

struct DualModeStation {
    DualModeChannels channels;
    float first_mode_erlangs;
    float second_mode_erlangs;
};

/// The traffics, in the ratio of the two weights (0 or more, not both 0), for which dual_mode_step
/// uses exactly the station's channels.
///
/// The search starts from the capacity of the station as one queue, and moves by 0.01 erlang per
/// unit of weight and by half as much after every turn. It gives up when the step no longer moves
/// the traffic, as where the channel total jumps over the station's, or after 50000 passes.
std::optional<DualModeStation> dual_mode_base_station(int station_channels, float first_mode_weight,
                                                      float second_mode_weight,
                                                      float least_erlangs_per_channel,
                                                      float queue_time_s, float holding_time_s);

}  // namespace traffic
