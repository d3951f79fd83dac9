/*
 * Turns numbers into text and text into numbers. Outward, Decimal supplies the rounded digits and
 * magnitude_text chooses between plain and exponent form. Inward, the take_ functions share one
 * string_view and cut what they recognise off its front, so the order of the calls is the grammar:
 * blanks, then either & with a base letter, or sign, digits, point and exponent. Reading stops at
 * the first character that does not fit, and what is left over is not reported.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/decimal.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int most_significant_digits = 18;
constexpr int largest_exponent = 9999;

std::string exponent_form(const Decimal& number) {
    std::string text = number.digits;
    if (text.size() > 1) text.insert(1, ".");
    // The digits count as a fraction behind the point, so moving the point behind the first digit
    // lowers the exponent by one: digits 15 with exponent -6 give 1.5E-7.
    const int power = number.exponent - 1;
    return text + (power < 0 ? "E-" : "E+") + std::to_string(std::abs(power));
}

std::string magnitude_text(const Decimal& number, int significant_digits) {
    if (number.digits.empty()) return "0";
    // The places needed behind the point: digits 25 with exponent 1 need one, as in 2.5, and digit
    // 5 with exponent -2 needs three, as in .005.
    const int decimals = static_cast<int>(number.digits.size()) - number.exponent;
    // With 7 digits, 1E+7 has exponent 8 and takes the exponent form, while 0.0000001 needs
    // exactly 7 decimals and stays plain.
    if (number.exponent > significant_digits || decimals > significant_digits)
        return exponent_form(number);
    if (decimals <= 0) return number.whole_digits();
    return number.whole_digits() + '.' + number.fraction_digits(decimals);
}

/// Removes the first character of the text if it is one of these.
bool take_one_of(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

/// Removes the first character of the text if it is a digit of the base; else gives -1.
int take_digit(std::string_view& text, int base = 10) {
    if (text.empty()) return -1;
    // The view is cut to as many characters as the base, so base 8 never finds an 8 and base 0
    // finds nothing. The position is the digit's value.
    const std::size_t digit =
        std::string_view("0123456789ABCDEF", base).find(upper_case(text.front()));
    if (digit == std::string_view::npos) return -1;
    text.remove_prefix(1);
    return static_cast<int>(digit);
}

int take_sign(std::string_view& text) {
    if (take_one_of(text, "-")) return -1;
    take_one_of(text, "+");
    return 1;
}

double take_based_number(std::string_view& text) {
    // Without a base letter the base is 0, no digit is taken and the result is 0.
    const int base = take_one_of(text, "Hh")     ? 16
                     : take_one_of(text, "OoQq") ? 8
                     : take_one_of(text, "Bb")   ? 2
                                                 : 0;
    double value = 0;
    for (int digit = take_digit(text, base); digit >= 0; digit = take_digit(text, base))
        value = value * base + digit;
    return value;
}

int take_exponent(std::string_view& text) {
    if (!take_one_of(text, "EeDd")) return 0;
    const int sign = take_sign(text);
    int magnitude = 0;
    // The cap keeps the integer from overflowing, while the loop still consumes the remaining
    // digits.
    for (int digit = take_digit(text); digit >= 0; digit = take_digit(text))
        magnitude = std::min(magnitude * 10 + digit, largest_exponent);
    return sign * magnitude;
}

double take_decimal_number(std::string_view& text) {
    std::string digits;
    long long power = 0;
    const auto take_digits = [&](bool behind_point) {
        for (int digit = take_digit(text); digit >= 0; digit = take_digit(text)) {
            if (behind_point) --power;
            // Beyond 18 significant digits a digit is dropped and raises the power instead, which
            // cancels the decrement behind the point. Leading zeros are not stored but still count
            // there: .05 gives digit 5 and power -2.
            if (std::ssize(digits) == most_significant_digits)
                ++power;
            else if (digit != 0 || !digits.empty())
                digits += static_cast<char>('0' + digit);
        }
    };
    take_digits(false);
    if (take_one_of(text, ".")) take_digits(true);
    // Without a significant digit from_chars would find only an exponent, so zero is settled here.
    if (digits.empty()) return 0;

    power += take_exponent(text);
    digits += 'e' + std::to_string(power);
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{})
        return value;
    // The power follows 1 to 18 digits with no leading zero, so a failure with a positive power
    // can only mean too large, and any other too small.
    return power > 0 ? std::numeric_limits<double>::infinity() : 0;
}

}  // namespace

std::string number_text(long double value, int significant_digits) {
    if (significant_digits < 1 || significant_digits > most_significant_digits)
        throw RunError(ErrorCode::IllegalArgument, "a number has 1 to 18 significant digits");
    Decimal number = Decimal::of(value);
    number.round_to(significant_digits);
    return (number.negative ? '-' : ' ') + magnitude_text(number, significant_digits);
}

double number_from_text(std::string_view text) {
    while (take_one_of(text, " \t\n")) {
    }
    if (take_one_of(text, "&")) return take_based_number(text);
    const int sign = take_sign(text);
    const double magnitude = take_decimal_number(text);
    // Zero drops its sign, so "-0" does not become a negative zero.
    return magnitude == 0 ? 0 : sign * magnitude;
}

}  // namespace platform
