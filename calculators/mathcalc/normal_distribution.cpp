#include "calculators/mathcalc/normal_distribution.h"

#include <algorithm>
#include <cmath>

namespace mathcalc {
namespace {

constexpr double root_of_two_pi = 2.5066282746;
constexpr double search_tolerance = 1e-12;

double density_at(double z) {
    return std::exp(-z * z / 2) / root_of_two_pi;
}

double exceedance_of(double mean, double deviation, double level) {
    const double z = std::abs(level - mean) / deviation;
    const double t = 1 / (1 + 0.33267 * z);
    const double tail = density_at(z) * (0.4361836 * t - 0.1201676 * t * t + 0.937298 * t * t * t);
    return level <= mean ? 1 - tail : tail;
}

/// The point at which `too_high` changes, which must exist. The tolerance is on the step, because
/// in the tails a large error in the estimate hardly changes the exceedance.
template <typename Test>
double step_halving_search(double estimate, const Test& too_high) {
    const bool starts_high = too_high(estimate);
    double step = estimate / 4;
    do {
        step *= 2;
        estimate += starts_high ? -step : step;
    } while (too_high(estimate) == starts_high);

    while (step > search_tolerance * std::max(std::abs(estimate), 1.0)) {
        step /= 2;
        estimate += too_high(estimate) ? -step : step;
    }
    return estimate;
}

}  // namespace

NormalPoint normal_exceedance(float mean, float deviation, float level) {
    const double z = (static_cast<double>(level) - mean) / deviation;
    return {static_cast<float>(density_at(z)),
            static_cast<float>(exceedance_of(mean, deviation, level))};
}

// With the deviation equal to the mean only the ratio of level to mean matters, so both searches
// take the given value as 1.

std::optional<double> mean_from_percentile(float level, double percentile) {
    const double share = percentile / 100;
    if (share >= exceedance_of(1, 1, 0)) return std::nullopt;
    const auto too_high = [share](double mean) { return exceedance_of(mean, mean, 1) > share; };
    return level * step_halving_search(share / 0.5, too_high);
}

double level_from_percentile(float mean, double percentile) {
    const double share = percentile / 100;
    const auto too_high = [share](double level) { return exceedance_of(1, 1, level) < share; };
    return mean * step_halving_search(0.5 / share, too_high);
}

}  // namespace mathcalc
