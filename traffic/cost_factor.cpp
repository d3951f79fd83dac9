/*
 * Sizes a group of whole units together with the common group behind it, by stepping through the
 * unit counts, pricing each split and remembering the cheapest.
 */
#include "traffic/cost_factor.h"

#include <algorithm>
#include <cmath>

#include "traffic/erlang.h"

namespace traffic {

std::optional<CheapestSplit> cost_factor_circuits(float traffic_erlangs, float grade,
                                                  float unit_share, int channels_per_unit,
                                                  float relative_cost) {
    const float unit_traffic = unit_share * traffic_erlangs;
    const float common_traffic = (1 - unit_share) * traffic_erlangs;
    if (!is_share(unit_share) || !is_positive(unit_traffic) || grade <= least_blocking ||
        !is_group_size(channels_per_unit) || !is_nonnegative(relative_cost))
        return std::nullopt;

    const auto needed_alone = erlang_b_channels(unit_traffic, grade);
    if (!needed_alone) return std::nullopt;
    // Integer division rounds down twice: 50 channels needed in units of 8 give 40, then 5 units.
    // The lower limit keeps a small need from starting with no unit.
    const int first_units = std::max(1, *needed_alone * 80 / 100 / channels_per_unit);

    std::optional<CheapestSplit> best;
    for (int unit_channels = first_units * channels_per_unit; unit_channels <= max_channels;
         unit_channels += channels_per_unit) {
        const float overflow = erlang_b_lost_traffic(unit_traffic, unit_channels);
        const auto common_channels = erlang_b_channels(overflow + common_traffic, grade);
        if (!common_channels) return std::nullopt;

        const float cost = relative_cost * unit_channels + *common_channels;
        if (!best || cost < best->cost) best = {cost, *common_channels, unit_channels};
        // The split that meets the grade has already been priced when the loop ends here. A huge
        // relative cost can overflow to infinity, which is not returned as a plan.
        if (overflow / unit_traffic < grade) return std::isfinite(best->cost) ? best : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace traffic
