#pragma once

#include <optional>
#include <span>

namespace intermod {

struct FrequencyRange {
    float lowest;
    float highest;
};

/// The extremes of the finite frequencies, which are the only ones that can be part of a hit.
std::optional<FrequencyRange> finite_range(std::span<const float> frequencies);

}  // namespace intermod
