#pragma once

#include <functional>
#include <optional>

#include "calcmain/extended.h"

namespace calcmain {

struct OfferedTraffic {
    float erlangs;
    float error_erlangs;  ///< what it carries less than the measured traffic
};

/// Told after every pass which estimate would come next.
using SearchProgress = std::function<void(int pass, float next_erlangs)>;

/// The traffic that must be offered to an Erlang B group for it to carry the measured traffic,
/// which lies above 0 and below the circuits. Secant steps lead upwards from the carried traffic;
/// the search ends when less than 0.001 erlangs are missing, or when that error stops falling.
OfferedTraffic offered_traffic_search(float carried_erlangs, int circuits,
                                      const SearchProgress& progress = {});

/// The share of the offered traffic, which must be above 0, that is lost.
Extended effective_grade_of_service(float offered_erlangs, float carried_erlangs);

/// Erlang C: the traffic that has to wait, as a percentage of that served at once. The traffic lies
/// below the circuits. None where traffic::erlang_c_overflow_moments has no answer.
std::optional<Extended> retry_percent(float carried_erlangs, int circuits);

}  // namespace calcmain
