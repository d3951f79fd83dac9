#include "calculators/mathcalc/selections.h"

#include <algorithm>

namespace mathcalc {

std::optional<Selections> count_selections(float total, float subgroup) {
    constexpr double largest_product = 9.899999E+37;
    // The factors are counted, because above 2^24 adding 1 no longer changes a 32-bit number.
    const int factors = static_cast<int>(std::max(subgroup, 0.0f));

    double permutations = 1;
    double combinations = 1;
    for (int number = 1; number <= factors; ++number) {
        const double factor = static_cast<double>(total) - subgroup + number;
        if (permutations > largest_product / factor) return std::nullopt;
        permutations *= factor;
        // For whole entries every step gives a whole number, so no division rounds.
        combinations = combinations * factor / number;
    }
    return Selections{permutations, combinations};
}

}  // namespace mathcalc
