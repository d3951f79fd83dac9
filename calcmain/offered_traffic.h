#pragma once

#include <functional>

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

}  // namespace calcmain
