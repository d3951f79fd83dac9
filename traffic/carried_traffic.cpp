/*
 * Offers trial loads to a queued group until the part served without delay matches the measured
 * one, keeping every estimate so that a successful search can be replayed as progress output.
 */
#include "traffic/carried_traffic.h"

#include <cmath>
#include <vector>

#include "traffic/halving_step.h"
#include "traffic/overflow.h"
#include "traffic/progress.h"

namespace traffic {

namespace {

struct Estimate {
    float offered;
    float carried;
};

std::optional<Estimate> try_offering(float offered_erlangs, int channels) {
    const auto waiting = erlang_c_overflow_moments(offered_erlangs, static_cast<float>(channels));
    if (!waiting) return std::nullopt;
    return Estimate{offered_erlangs, offered_erlangs - waiting->mean};
}

/// Every estimate from the first to the one that matches.
std::optional<std::vector<Estimate>> search_offered(int channels, float measured_erlangs) {
    constexpr int max_passes = 10000;
    constexpr float tolerance = 0.01f;

    auto estimate = try_offering(1.6f * measured_erlangs, channels);
    if (!estimate) return std::nullopt;
    std::vector<Estimate> estimates{*estimate};
    HalvingStep step(0.001, estimate->carried >= measured_erlangs);
    for (int pass = 0; pass < max_passes; ++pass) {
        // On the falling side a higher load carries less, so carrying too much calls for offering
        // more. Only the first estimate can match exactly here, as it is not tested against the
        // tolerance; it keeps the upward direction set above.
        if (estimate->carried != measured_erlangs) step.head(estimate->carried > measured_erlangs);
        estimate = try_offering(step.applied_to(estimate->offered), channels);
        if (!estimate) return std::nullopt;
        estimates.push_back(*estimate);
        // The miss is taken relative to the offered traffic: with 10 erlangs wanted and 16
        // offered, a difference of about 0.16 is accepted.
        if (std::abs(measured_erlangs - estimate->carried) / estimate->offered <= tolerance)
            return estimates;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> offered_from_carried_c(int channels, float carried_erlangs) {
    if (!is_group_size(channels) || !is_positive(carried_erlangs)) return std::nullopt;

    // Shown afterwards: at a second a pass, a hopeless search would take hours to say so.
    const auto estimates = search_offered(channels, carried_erlangs);
    if (!estimates) return std::nullopt;
    // A successful search holds at least two estimates, so each step shown has a predecessor.
    for (auto next = estimates->begin() + 1; next != estimates->end(); ++next)
        progress::show_offered_traffic_step(next[-1].offered, next->carried, next->offered);
    return estimates->back().offered;
}

}  // namespace traffic
