#pragma once

#include <optional>

namespace mathcalc {

inline constexpr int largest_subgroup = 130;

struct Selections {
    double permutations;
    double combinations;
};

/// The ordered and the unordered ways to take a subgroup, of up to 130 and smaller than the total,
/// out of the total. Neither need be whole: the factors run from total - subgroup + 1 in steps of
/// 1 as far as the total. None when the permutations would pass about 1E38.
std::optional<Selections> count_selections(float total, float subgroup);

}  // namespace mathcalc
