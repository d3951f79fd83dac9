#include "calcmain/offered_traffic.h"

#include "traffic/overflow.h"

namespace calcmain {
namespace {

constexpr float tolerance_erlangs = 0.001F;
constexpr float large_group_erlangs = 100;

/// The reciprocal of the Erlang B blocking. Once the blocking is negligible the recursion is cut
/// short, before it can overflow.
float inverse_blocking(float offered, int circuits) {
    float inverse = 1;
    for (int circuit = 1; circuit <= circuits; ++circuit) {
        inverse = stored(Extended{inverse} * circuit / offered + 1);
        if (inverse > 1e10F) return 1e8F;
    }
    return inverse;
}

float carried_part(float offered, int circuits) {
    return stored(offered - Extended{offered} / inverse_blocking(offered, circuits));
}

/// A large group with few circuits to spare loses much, so its search starts further up.
float first_estimate(float carried, int circuits) {
    const Extended spare_circuits = circuits - Extended{carried};
    if (carried <= large_group_erlangs || spare_circuits >= 11) return carried;
    const float raised = stored(carried + 0.4L * carried / spare_circuits);
    return carried > 1000 ? stored(raised * 1.8L / 1.4L) : raised;
}

float first_step(float carried) {
    return carried > large_group_erlangs ? stored(carried * 0.01L / 30) : 0.01F;
}

float secant_step(float step, float previous_error, float error) {
    if (!(error < previous_error)) return 0;
    return stored(Extended{step} * error / (Extended{previous_error} - error));
}

}  // namespace

OfferedTraffic offered_traffic_search(float carried_erlangs, int circuits,
                                      const SearchProgress& progress) {
    float offered = first_estimate(carried_erlangs, circuits);
    float step = first_step(carried_erlangs);
    float previous_error = 0;
    for (int pass = 1;; ++pass) {
        const float error = carried_erlangs - carried_part(offered, circuits);
        // The first slope is taken over two steps, which makes the first secant step a cautious
        // one.
        if (pass > 2) step = secant_step(step, previous_error, error);
        if (pass != 2) previous_error = error;

        if (progress) progress(pass, offered + step);
        if (error < tolerance_erlangs || step == 0) return {offered, error};
        offered += step;
    }
}

Extended effective_grade_of_service(float offered_erlangs, float carried_erlangs) {
    return (Extended{offered_erlangs} - carried_erlangs) / offered_erlangs;
}

std::optional<Extended> retry_percent(float carried_erlangs, int circuits) {
    const auto delayed = traffic::erlang_c_overflow_moments(carried_erlangs, circuits);
    if (!delayed) return std::nullopt;
    return 100.0L * delayed->mean / (Extended{carried_erlangs} - delayed->mean);
}

}  // namespace calcmain
