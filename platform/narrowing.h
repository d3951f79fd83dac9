#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>

/// Storing a wide value in one of the suite's 16-bit integers or 32-bit numbers.
namespace platform {

/// The nearest whole number; a half goes to the even neighbour.
double round_half_even(double value);

/// Whether the value, once rounded, lies from -32768 to 32767.
bool fits_int16(double value);
/// The rounded value; error 6 when it does not fit.
std::int16_t to_int16(double value);

/// Whether the value stays finite in 32 bits.
bool fits_single(double value);
/// The nearest 32-bit number; error 6 when there is none.
float to_single(double value);

/// The nearest 32-bit number; an infinity when there is none.
constexpr float stored(long double value) {
    return static_cast<float>(value);
}

/// The nearest 32-bit number; the value as it is when there is none.
template <std::floating_point Wide>
Wide stored_if_it_fits(Wide value) {
    return std::isfinite(stored(value)) ? stored(value) : value;
}

/// A struct of the nearest 32-bit numbers; none when one of the values has none.
template <typename Result, typename... Values>
std::optional<Result> stored_if_all_fit(Values... values) {
    if (!(fits_single(values) && ...)) return std::nullopt;
    return Result{stored(values)...};
}

}  // namespace platform
