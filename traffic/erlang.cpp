/*
 * Finds the channels a traffic needs to meet a grade, the traffic a number of channels can take,
 * and the erlangs lost or delayed. Channel counts come from one ErlangRecursion grown until the
 * grade is met, while capacities come from trial traffics, each with a recursion built anew. The
 * recursion divides by the traffic, so a traffic of zero gets its answer before a group is built.
 */
#include "traffic/erlang.h"

#include <algorithm>
#include <cmath>

#include "platform/narrowing.h"
#include "traffic/erlang_recursion.h"

namespace traffic {

namespace {

// The floor also covers a reciprocal that has overflowed, for which blocking() gives 0.
double bounded_blocking(float traffic_erlangs, int channels) {
    return std::max(ErlangRecursion(traffic_erlangs, channels).blocking(), least_blocking);
}

float first_capacity_estimate(int channels, float grade) {
    const double n = channels;
    const double carried = n <= 2    ? n * grade
                           : n <= 4  ? n * 0.25
                           : n < 100 ? n * (0.6 + 0.0035 * (n - 10))
                           : n < 500 ? n * (0.95 + 0.051 * (n - 100) / 400)
                                     : n * 0.95;
    return static_cast<float>(carried / (1.0 - grade));
}

struct CapacityTrial {
    float traffic;
    double error;   ///< relative to the grade
    int direction;  ///< in which the traffic has to move: +1 or -1
};

std::optional<float> search_capacity(int channels, float grade, Congestion congestion) {
    constexpr int max_passes = 2000;
    constexpr double tolerance = 0.001;

    if (channels <= 0) return 0.0f;
    if (channels > max_channels || !is_grade(grade)) return std::nullopt;

    float traffic = first_capacity_estimate(channels, grade);
    double step = 0.1;
    CapacityTrial previous{};
    for (int pass = 0; pass < max_passes; ++pass) {
        const double probability = (ErlangRecursion(traffic, channels).*congestion)();
        const CapacityTrial trial{traffic, std::abs(1 - probability / grade),
                                  probability > grade ? -1 : +1};
        // Above a grade of 0.999 the tolerance alone would let an overloaded queue pass.
        if (trial.error < tolerance && probability < 1) return traffic;

        // Without the test of the pass, the zero-filled previous trial would count as a turn and
        // as the nearer trial, and the step would be divided by its traffic of 0.
        const bool turned = pass > 0 && trial.direction != previous.direction;
        const CapacityTrial from = turned && previous.error < trial.error ? previous : trial;
        // Half the gap between the two trials, as a share of the one the step starts from. Between
        // 10 and 11 erlangs the next trial is 10.5 from either end.
        if (turned) step = 0.5 * std::abs(previous.traffic - trial.traffic) / from.traffic;
        traffic = static_cast<float>(from.traffic * (1 + from.direction * step));
        previous = trial;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> erlang_b_channels(float traffic_erlangs, float grade) {
    if (traffic_erlangs == 0) return 0;
    if (!is_positive(traffic_erlangs) || !is_grade(grade)) return std::nullopt;

    ErlangRecursion group(traffic_erlangs);
    if (!group.grow_to_blocking(grade)) return std::nullopt;
    return group.channels();
}

std::optional<int> erlang_c_channels(float traffic_erlangs, float grade) {
    if (traffic_erlangs == 0) return 0;
    if (!is_positive(traffic_erlangs) || !is_grade(grade)) return std::nullopt;

    ErlangRecursion group(traffic_erlangs);
    // The probability of delay is never below the blocking, so growing to the blocking first
    // cannot skip the answer. It also supplies the first channel, without which the delay would
    // divide by 0.
    if (!group.grow_to_blocking(grade) || !group.grow_to_delay(grade)) return std::nullopt;
    return group.channels();
}

float erlang_b_lost_traffic(float traffic_erlangs, int channels) {
    if (!is_positive(traffic_erlangs) || channels > max_channels) return 0;
    return static_cast<float>(traffic_erlangs * bounded_blocking(traffic_erlangs, channels));
}

float erlang_c_lost_traffic(float traffic_erlangs, int channels) {
    if (!is_positive(traffic_erlangs) || channels > max_channels || channels == 0) return 0;
    const double blocking = bounded_blocking(traffic_erlangs, channels);
    // For 3 erlangs on 4 channels the blocking is about 0.206 and the delay 0.509, so 1.53 erlangs
    // wait.
    const double lost = traffic_erlangs * delay_from_blocking(blocking, traffic_erlangs, channels);
    return platform::fits_single(lost) ? static_cast<float>(lost) : 0;
}

std::optional<float> erlang_b_capacity(int channels, float grade) {
    return search_capacity(channels, grade, &ErlangRecursion::blocking);
}

std::optional<float> erlang_c_capacity(int channels, float grade) {
    return search_capacity(channels, grade, &ErlangRecursion::delay);
}

std::optional<GroupWithRetries> erlang_b_with_retries(float traffic_erlangs, float grade,
                                                      float retry_share) {
    constexpr int max_passes = 5000;
    constexpr double roughly_balanced_erlangs = 0.1;
    constexpr double balanced_erlangs = 0.0001;

    if (traffic_erlangs == 0) return GroupWithRetries{};
    if (!is_positive(traffic_erlangs) || !is_grade(grade) || !is_share(retry_share))
        return std::nullopt;

    ErlangRecursion first_attempts(traffic_erlangs);
    if (!first_attempts.grow_to_blocking(grade)) return std::nullopt;
    auto channels = static_cast<float>(first_attempts.channels());
    if (channels < traffic_erlangs) channels = traffic_erlangs + 1;

    // In 64 bits: from about 2000 erlangs a 32-bit traffic is coarser than the tolerance.
    const auto with_retries = [&](double offered, double blocking) {
        return traffic_erlangs + retry_share * blocking * offered;
    };
    double offered = with_retries(traffic_erlangs, first_attempts.blocking());
    for (int pass = 0; pass < max_passes && is_group_size(channels); ++pass) {
        const double blocking = ErlangRecursion(offered, static_cast<int>(channels)).blocking();
        offered = with_retries(offered, blocking);
        const double imbalance = std::abs(with_retries(offered, blocking) - offered);
        if (static_cast<float>(blocking) > grade) {
            // A channel is added only once another round of retries would move the traffic by less
            // than 0.1 erlang, so the blocking is not judged on a traffic still far from settled.
            if (imbalance < roughly_balanced_erlangs) ++channels;
        } else if (imbalance <= balanced_erlangs) {
            // Sums the calls that give up after each attempt. A blocking of 0.02 with half the
            // blocked calls retrying gives 0.5 * 0.02 / 0.99, about 0.0101.
            const double lost = (1.0 - retry_share) * blocking / (1 - retry_share * blocking);
            return GroupWithRetries{channels, static_cast<float>(lost)};
        }
    }
    return std::nullopt;
}

double power_over_factorial(float base, int n) {
    double term = 1;
    // Builds the terms in turn: base 2 and n 3 give 2, 2 and 1.33. Once a term is 0 or infinite,
    // further factors cannot bring it back.
    for (int i = 0; i < n && term != 0 && std::isfinite(term); ++i)
        term = base * term / (i + 1);
    return term;
}

}  // namespace traffic
