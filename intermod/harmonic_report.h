#pragma once

#include <cstdint>

#include "intermod/study.h"

namespace intermod {

struct HarmonicTotals {
    std::int64_t hits;
    std::int64_t calculations;
};

/// Lists the channels, estimates the time and reports the harmonic products of every order.
HarmonicTotals run_harmonic_study(const Study& study);

}  // namespace intermod
