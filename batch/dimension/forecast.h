#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/dimension/study.h"

/// The forecast engine: every base's traffic grows with the customer base, and a base that outgrows
/// one site is split into full sites and a remainder.
namespace dimension {

struct Load {
    float traffic;  ///< erlangs
    int circuits;
};

struct BaseForecast {
    std::string name;
    Load present;
    double extra_full_sites;
    Load remainder;  ///< what is left to the base's own site
};

/// The counts of sites and channels are whole numbers, held in floating point because a wild
/// forecast passes the range of any integer and must still be told to the planner.
struct Forecast {
    std::vector<BaseForecast> bases;
    double total_sites;
    double total_channels;
};

/// The channels that a traffic of 0 or more erlangs needs; none when they are too many.
using ChannelRule = std::function<std::optional<int>(float traffic_erlangs)>;

/// Told of each base before it is worked on, counted from 1.
using BaseProgress = std::function<void(int base)>;

/// Dimensions every base for its present traffic and for that many subscribers (0 or more).
/// Channels are rounded up to the increment, even past the maximum, and raised to the minimum. A
/// base without traffic gets none. There is no forecast if one site needs more than 32767 channels.
std::optional<Forecast> run_forecast(const Study& study, float subscribers,
                                     const ChannelRule& channels_for,
                                     const BaseProgress& progress = {});

}  // namespace dimension
