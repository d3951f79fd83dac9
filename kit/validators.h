#pragma once

#include <string_view>

namespace kit {

/// Digits, points and minus signs only. An empty text passes every check.
bool check_decimal_chars(std::string_view text);
bool check_binary_chars(std::string_view text);
/// The decimal characters, and A to F in either case.
bool check_hex_chars(std::string_view text);

/// Each accepts a decimal text of the right sign, and otherwise complains on row 22.
bool validate_nonnegative_left(std::string_view text);
bool validate_nonnegative(std::string_view text);
bool validate_positive(std::string_view text);

}  // namespace kit
