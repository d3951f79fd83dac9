/*
 * Checks and converts wide values for 16-bit integers and 32-bit numbers; the to_ functions throw
 * a RunError where the matching fits_ test fails.
 */
#include "platform/narrowing.h"

#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace platform {

double round_half_even(double value) {
    return std::nearbyint(value);
}

bool fits_int16(double value) {
    using Limits = std::numeric_limits<std::int16_t>;
    const double whole = round_half_even(value);
    // Rounding comes first, so 32767.4 fits as 32767, while 32767.5 goes to the even 32768 and
    // does not. A NaN fails the comparison.
    return whole >= Limits::min() && whole <= Limits::max();
}

std::int16_t to_int16(double value) {
    if (!fits_int16(value))
        throw RunError(ErrorCode::Overflow, "a value is too large for a 16-bit integer");
    return static_cast<std::int16_t>(round_half_even(value));
}

bool fits_single(double value) {
    return std::isfinite(static_cast<float>(value));
}

float to_single(double value) {
    if (!fits_single(value))
        throw RunError(ErrorCode::Overflow, "a value is too large for a 32-bit number");
    return static_cast<float>(value);
}

}  // namespace platform
