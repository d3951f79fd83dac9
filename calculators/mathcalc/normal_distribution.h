#pragma once

#include <optional>

/// The exceedance of a level is the share of a normal distribution that lies above it; as a
/// percentage it is called the percentile.
namespace mathcalc {

struct NormalPoint {
    float density;     ///< of the standard distribution
    float exceedance;  ///< 0 to 1
};

/// Abramowitz and Stegun, formula 26.2.16, good to about 0.00001. The deviation must be above 0.
NormalPoint normal_exceedance(float mean, float deviation, float level);

// The two inverses take the deviation equal to the mean, and a percentile between 0 and 100. Each
// steps until it has passed the answer and then halves its step, until that is below 1E-12 of the
// estimate or of the given value. An answer can lie beyond 32-bit range.

/// The level must be above 0. None from about 84.135 up: that is the percentile of the level 0,
/// which a growing mean approaches and never reaches.
std::optional<double> mean_from_percentile(float level, double percentile);

/// The mean must be above 0.
double level_from_percentile(float mean, double percentile);

}  // namespace mathcalc
