/*
 * Forecasts how long the searches will run by scaling a measured time. The harmonic estimates
 * scale a timing loop by the number of tests, through two shared helpers; the fundamental ones
 * scale the time of the order 2 search by the growth in products. They work in floating point
 * throughout, as the counts soon outgrow integers.
 */
#include "intermod/estimates.h"

#include <algorithm>
#include <cmath>

#include "intermod/harmonic_search.h"
#include "platform/narrowing.h"

namespace intermod {
namespace {

// One test is taken as 0.000125 of the timing loop, which is the time of 5 of its 40,000
// additions.
constexpr double loop_share_per_test = 0.5 / 4000;
constexpr double weight_per_channel = 3.07;
constexpr double weight_per_coefficient_pair = 3.56;
constexpr float shortest_pair_search_seconds = 0.1f;

double tests_per_coefficient_pair(const HarmonicWorkload& workload) {
    return static_cast<double>(workload.rx_count) * workload.tx_count * workload.tx_count;
}

/// About how many pairs of coefficients all the orders have together.
double all_coefficient_pairs(const HarmonicWorkload& workload) {
    const double most = coefficient_pair_count(workload.order);
    // Where coefficient_pair_count gives 4, this makes 10 for odd orders only and 19.5 otherwise.
    // The half stays in, and calculation_count rounds only the final product.
    return workload.odd_only ? most * (most + 1) / 2 : (2 * most * (most + 1) - 1) / 2;
}

}  // namespace

double harmonic_search_seconds(const HarmonicWorkload& workload, float loop_seconds) {
    return loop_seconds * loop_share_per_test * tests_per_coefficient_pair(workload) *
           (weight_per_channel * workload.tx_count +
            weight_per_coefficient_pair * all_coefficient_pairs(workload));
}

float harmonic_time_unit(const HarmonicWorkload& workload, float loop_seconds) {
    return static_cast<float>(loop_seconds * loop_share_per_test *
                              tests_per_coefficient_pair(workload));
}

// Takes the unit from harmonic_time_unit, so the tests per pair are already in it; the weight per
// channel is left out.
double harmonic_order_seconds(float time_unit, int order) {
    return weight_per_coefficient_pair * time_unit * coefficient_pair_count(order);
}

std::int64_t calculation_count(const HarmonicWorkload& workload) {
    // The highest orders take the count past the 53 bits that a double holds exactly.
    const long double passes = all_coefficient_pairs(workload) + workload.tx_count;
    return std::llrint(passes * tests_per_coefficient_pair(workload));
}

long double factorial_ext(int n) {
    // Extended range is needed here: 1000! is about 4E+2567, far beyond a double.
    long double factorial = 1;
    for (int factor = 1; factor <= n; ++factor)
        factorial *= factor;
    return factorial;
}

Minutes fundamental_order_minutes(int tx_count, int order, float pair_search_seconds) {
    // The floor keeps a pair search too short to measure from forecasting no time at all.
    const long double seconds = std::max(pair_search_seconds, shortest_pair_search_seconds);
    // Each order above 2 doubles the sign patterns. The subsets are the ratio of the choices of
    // order from tx_count to the choices of 2, with tx_count! cancelled: for 10 channels and order
    // 3, 2 * 8! / (3! * 7!) is 120 / 45, about 2.67. A pair search of 6 seconds then gives 2 * 0.1
    // / 60 * 6 * 2.67, about 0.053 minutes.
    const long double patterns = std::ldexp(1.0L, order - 2);
    const long double subsets_per_pair =
        2 * factorial_ext(tx_count - 2) / (factorial_ext(order) * factorial_ext(tx_count - order));
    return platform::stored_if_it_fits(patterns * 0.1L / 60 * seconds * subsets_per_pair);
}

Minutes add_minutes(Minutes first, Minutes second) {
    // The sum is rounded again, so a running total follows the same rule as the single times.
    return platform::stored_if_it_fits(first + second);
}

}  // namespace intermod
