#pragma once

#include <cstdint>
#include <optional>

#include "intermod/study.h"

namespace intermod {

/// Times the search of order 2, asks for a depth and reports the products of 3 signals up to that
/// many. Gives the number of hits reported, or none when the user skips the study.
std::optional<std::int64_t> run_fundamental_study(const Study& study);

}  // namespace intermod
