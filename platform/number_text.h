#pragma once

#include <concepts>
#include <string>
#include <string_view>

/// The plain number form, and numbers read from text.
namespace platform {

/// The value with that many significant digits (1 to 18, else error 5), behind a blank or a
/// minus: " 5", "-2.5", " .5", " 1.5E-7". Error 6 when it is not finite.
std::string number_text(long double value, int significant_digits);

/// The type decides the digits: 7 for a 32-bit number, 15 for a wider one, all of an integer.
template <std::floating_point Number>
std::string number_text(Number value) {
    return number_text(value, std::same_as<Number, float> ? 7 : 15);
}

template <std::integral Number>
std::string number_text(Number value) {
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

/// The plain number form as it is printed: number_text and a blank.
template <typename Number>
std::string plain_number(Number value) {
    return number_text(value) + ' ';
}

/// The number that the text begins with, or 0. "&H", "&O" and "&B" introduce other bases.
/// A magnitude beyond 64-bit range gives an infinity, which fits_single refuses.
double number_from_text(std::string_view text);

}  // namespace platform
