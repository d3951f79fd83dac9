#pragma once

#include <optional>

#include "intermod/estimates.h"
#include "intermod/stopwatch.h"

namespace intermod {

/// Two signals make a harmonic product, so the fundamental search begins with three.
inline constexpr int least_depth = 3;

struct DepthEstimate {
    Minutes all_depths = 0;
    std::optional<int> hour_depth{};  ///< the deepest study within an hour, if some take longer
};

/// Prints how deep a study gets in a minute, an hour and so on, and the time of all depths. The
/// stopwatch has been running since the search of order 2 began.
DepthEstimate show_depth_estimates(int tx_count, const Stopwatch& pair_search);

/// Asks for the highest order to search, and again for consent beyond an hour. None skips the
/// search.
std::optional<int> choose_depth(const DepthEstimate& estimate);

}  // namespace intermod
