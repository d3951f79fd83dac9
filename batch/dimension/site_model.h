#pragma once

#include <optional>

#include "batch/dimension/parameters.h"

/// The traffic model that the mode stands for. The queued one shows its progress on row 20.
namespace dimension {

/// The erlangs that the maximum number of channels carries; 0 when there is no maximum, or when the
/// target is so strict that no 32-bit traffic meets it. It may fall a little short of the true
/// capacity, but never needs more than the maximum.
float site_capacity(const Parameters& parameters);

/// The least channels that meet the target; none when that is more than 32767.
std::optional<int> channels_needed(const Parameters& parameters, float traffic_erlangs);

}  // namespace dimension
