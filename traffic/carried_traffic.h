#pragma once

#include <optional>

#include "traffic/domain.h"

namespace traffic {

/// The erlangs offered to a queued group that serves `carried_erlangs` (above 0) without delay.
///
/// What is served without delay first rises and then falls as more is offered, and the search
/// settles on the falling side. It starts from 1.6 times the carried traffic, moves by 0.1 %, ends
/// within 1 % of the estimate and gives up after 10000 passes. Each pass of a search that succeeds
/// takes a second and prints three lines at the cursor; one that fails says so at once.
std::optional<float> offered_from_carried_c(int channels, float carried_erlangs);

}  // namespace traffic
