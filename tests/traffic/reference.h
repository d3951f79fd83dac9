#pragma once

/// The textbook sums in extended precision, which share nothing with the library's recursion.
/// They stay finite up to about 11000 erlangs.
namespace reference {

struct PoissonSums {
    long double below = 0;  ///< of A^k / k! for k below N
    long double last = 1;   ///< A^N / N!
};

inline PoissonSums poisson_sums(int channels, long double traffic) {
    PoissonSums sums;
    for (int k = 1; k <= channels; ++k) {
        sums.below += sums.last;
        sums.last *= traffic / k;
    }
    return sums;
}

inline double blocking(int channels, double traffic) {
    const PoissonSums sums = poisson_sums(channels, traffic);
    return static_cast<double>(sums.last / (sums.below + sums.last));
}

inline double delay(int channels, double traffic) {
    if (traffic >= channels) return 1;
    const PoissonSums sums = poisson_sums(channels, traffic);
    const long double queued = sums.last * channels / (channels - traffic);
    return static_cast<double>(queued / (sums.below + queued));
}

/// Needs more channels than erlangs.
inline double mean_wait_s(int channels, double traffic, double holding_time_s) {
    return delay(channels, traffic) * holding_time_s / (channels - traffic);
}

}  // namespace reference
