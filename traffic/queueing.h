#pragma once

#include <optional>

#include "traffic/domain.h"

/// The M/M/N queue: random arrivals, exponential holding times and no limit to the calls that wait.
/// A mean wait is taken over all calls. The two searches show their progress on row 20.
namespace traffic {

struct QueueMetrics {
    float mean_waiting_calls;
    float mean_wait_s;
};

/// Needs 0 < traffic < channels and a holding time of 0 or more; stays finite for any group size.
std::optional<QueueMetrics> mmn_queue_metrics(float traffic_erlangs, int channels,
                                              float holding_time_s);

/// The least channel count above the traffic whose mean wait is at most the queue time; 0 for no
/// traffic. Needs a queue time above 0, and a traffic and holding time of 0 or more. Steps up or
/// down from an Erlang B estimate, in one pass of the recursion, and gives up at max_channels.
/// Erases its progress line.
std::optional<int> queued_channels_needed(float traffic_erlangs, float queue_time_s,
                                          float holding_time_s);

/// The erlangs at which the mean wait is within 5 % of the queue time (0.5 % for up to 4 channels).
/// The estimate moves by 2 %, and by half as much after every turn. After 6000 passes the last
/// estimate is the result; it is always below the channel count. Gives 0 without 1 to max_channels
/// channels, a queue time above 0 and a holding time of 0 or more. Leaves its progress line.
float queued_capacity(int channels, float queue_time_s, float holding_time_s);

}  // namespace traffic
