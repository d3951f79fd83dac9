#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mathcalc {

enum class Base { Binary = 1, Hexadecimal };

/// Exact up to 2^53. A character that is no hexadecimal digit counts as 0.
double digits_to_value(std::string_view digits, Base base);

// Both forms round to a whole number first, a half to the even one, and have no leading zeros.

/// A negative number gives its two's complement: in 16 bits down to -32768, else in 32. None
/// outside -2147483648 to 4294967295.
std::optional<std::string> format_hex(double value);

/// None outside 0 to 64999.
std::optional<std::string> format_binary(double value);

}  // namespace mathcalc
