/*
 * Finds the lowest and highest finite value in one pass; without a finite value the result is
 * none.
 */
#include "intermod/frequency_range.h"

#include <algorithm>
#include <cmath>

namespace intermod {

std::optional<FrequencyRange> finite_range(std::span<const float> frequencies) {
    std::optional<FrequencyRange> range;
    for (const float frequency : frequencies) {
        // A NaN in first place would otherwise stay in both extremes, because comparisons with it
        // are false.
        if (!std::isfinite(frequency)) continue;
        if (!range) range = {frequency, frequency};
        range = {std::min(range->lowest, frequency), std::max(range->highest, frequency)};
    }
    return range;
}

}  // namespace intermod
