#pragma once

#include <cstdint>

/// How long the searches would take if every product were tested against every receiver. The
/// searches pass over most of those tests, so long estimates far overstate the time.
namespace intermod {

struct HarmonicWorkload {
    int tx_count;
    int rx_count;
    int order;
    bool odd_only;
};

/// The whole search, from the seconds that the timing loop's 40,000 additions took.
double harmonic_search_seconds(const HarmonicWorkload& workload, float loop_seconds);

/// The seconds of one pass over all pairs of transmitters and all receivers, before weighting.
float harmonic_time_unit(const HarmonicWorkload& workload, float loop_seconds);
double harmonic_order_seconds(float time_unit, int order);

/// Rounded to a whole number, a half to the even neighbour.
std::int64_t calculation_count(const HarmonicWorkload& workload);

/// 1 for an argument of 0 or below; finite up to 1754.
long double factorial_ext(int n);

/// Times of the fundamental search. They are rounded to 32 bits while they fit, and keep their
/// extended range beyond: all depths of 1000 channels come to some 1E+467 minutes.
using Minutes = long double;

inline constexpr int minutes_per_hour = 60;
inline constexpr int minutes_per_day = 24 * minutes_per_hour;
inline constexpr int minutes_per_week = 7 * minutes_per_day;
inline constexpr int minutes_per_year = 365 * minutes_per_day;

/// The time of one order, 1 to tx_count, from the seconds that the search of order 2 took. Those
/// count as a tenth of a second at least.
Minutes fundamental_order_minutes(int tx_count, int order, float pair_search_seconds);

Minutes add_minutes(Minutes first, Minutes second);

}  // namespace intermod
