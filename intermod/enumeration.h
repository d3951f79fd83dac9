#pragma once

#include <optional>
#include <span>

/// The order in which the fundamental search meets its products.
namespace intermod {

/// Steps ascending indices below `entry_count` to the next such tuple in lexicographic order. The
/// first is 0, 1, 2, ... Gives false after the last.
inline bool next_subset(std::span<int> indices, int entry_count) {
    int highest = entry_count - 1;
    for (auto place = indices.rbegin(); place != indices.rend(); ++place, --highest) {
        if (*place == highest) continue;
        int index = *place;
        for (auto later = place.base() - 1; later != indices.end(); ++later)
            *later = ++index;
        return true;
    }
    return false;
}

/// Steps signs of -1 and +1 to the next pattern, counting in binary with the last place lowest;
/// the first place stays -1. The count starts from all -1, which is not a pattern itself, and comes
/// back there at its end. Gives the first place that changed, or none after the last pattern.
inline std::optional<std::size_t> next_sign_pattern(std::span<float> signs) {
    for (std::size_t place = signs.size(); place-- > 1;) {
        signs[place] = -signs[place];
        if (signs[place] > 0) return place;
    }
    return std::nullopt;
}

}  // namespace intermod
