#pragma once

#include <cmath>

/// Teletraffic mathematics. Traffic is in erlangs and times are in seconds; probabilities and
/// grades of service are fractions (0.02, not 2).
///
/// Any number may be passed. A result in a std::optional is missing when an argument lies outside
/// the stated domain, when a search cannot reach its target, or when it would take more than
/// max_channels channels.
namespace traffic {

/// Channel counts are 16-bit integers throughout the suite.
inline constexpr int max_channels = 32767;

// Neither an infinity nor a NaN passes any of these tests.

inline bool is_positive(float value) {
    return std::isfinite(value) && value > 0;
}

inline bool is_nonnegative(float value) {
    return std::isfinite(value) && value >= 0;
}

inline bool is_grade(float value) {
    return value > 0 && value < 1;
}

inline bool is_share(float value) {
    return value >= 0 && value <= 1;
}

inline bool is_group_size(double channels) {
    return channels >= 1 && channels <= max_channels;
}

}  // namespace traffic
