#pragma once

#include <cstdint>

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

}  // namespace platform
