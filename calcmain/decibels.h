#pragma once

#include <cmath>

#include "calcmain/extended.h"

/// Ratios to decibels and back. A ratio must be above 0.
namespace calcmain {

inline Extended power_db(Extended ratio) {
    return 10 * std::log10(ratio);
}

inline Extended amplitude_db(Extended ratio) {
    return 20 * std::log10(ratio);
}

inline Extended power_ratio(Extended decibels) {
    return std::pow(10.0L, decibels / 10);
}

inline Extended amplitude_ratio(Extended decibels) {
    return std::pow(10.0L, decibels / 20);
}

}  // namespace calcmain
