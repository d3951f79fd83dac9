#pragma once

#include <optional>

#include "traffic/domain.h"

namespace traffic {

struct CheapestSplit {
    float cost;  ///< in common channels
    int common_channels;
    int unit_channels;
};

/// Offers `unit_share` of the traffic (above 0, at most 1) to channels that come in whole units,
/// such as multi-channel carriers. A common group takes the rest and their overflow at the grade.
/// A unit's channel costs `relative_cost` (0 or more) common ones. Needs a traffic above 0 and
/// 1e-7 < grade < 1.
///
/// Units are added one by one, from about 80 % of what their traffic needs until they meet the
/// grade by themselves. Of equal costs the one with the fewest units is kept. Nothing is printed.
std::optional<CheapestSplit> cost_factor_circuits(float traffic_erlangs, float grade,
                                                  float unit_share, int channels_per_unit,
                                                  float relative_cost);

}  // namespace traffic
