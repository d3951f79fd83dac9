/*
 * Turns a number into decimal digits that can be rounded and split into whole and fraction parts.
 * The value is 0.DIGITS times ten to the exponent, so 12.5 is held as "125" with exponent 2. The
 * digits carry no trailing zeros, and no digits at all means zero. Callers round first, because
 * the two digit functions only cut or pad.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr int exact_digits = 18;

void drop_trailing(std::string& digits, char digit) {
    // If every character matches, the search gives npos, and adding 1 wraps to 0, which erases the
    // whole string.
    digits.erase(digits.find_last_not_of(digit) + 1);
}

}  // namespace

Decimal Decimal::of(long double value) {
    if (!std::isfinite(value))
        throw RunError(ErrorCode::Overflow, "a result is not a finite number");
    if (value == 0) return {};

    // The text is "d.ddddddddddddddddde+xx". The 64-bit conversion is several times as quick.
    std::array<char, 32> text{};
    const auto convert = [&text](auto magnitude) {
        return std::to_chars(text.data(), text.data() + text.size(), magnitude,
                             std::chars_format::scientific, exact_digits - 1)
            .ptr;
    };
    const long double magnitude = std::fabs(value);
    const auto narrow = static_cast<double>(magnitude);
    // The quicker conversion is used only when the double holds exactly the same value, so the
    // digits do not suffer.
    const char* end = narrow == magnitude ? convert(narrow) : convert(magnitude);

    Decimal decimal{.negative = value < 0};
    decimal.digits.assign(1, text[0]).append(&text[2], exact_digits - 1);
    drop_trailing(decimal.digits, '0');

    // One digit, the point, 17 more digits and the 'e' take indexes 0 to 19, so the sign is at 20.
    // from_chars does not accept a plus sign, which is why it is skipped.
    const char* sign = &text[exact_digits + 2];
    std::from_chars(*sign == '+' ? sign + 1 : sign, end, decimal.exponent);
    // Scientific form has one digit before the point and this form has none, so 1.25e+01 needs
    // exponent 2.
    ++decimal.exponent;
    return decimal;
}

void Decimal::round_to(int count) {
    if (count >= std::ssize(digits)) return;
    // Read before the resize below cuts this digit off. A negative count lies beyond the first
    // digit and never rounds up.
    const bool up = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    // Rounding up turns trailing nines into zeros, which are not stored. "1996" to three digits
    // becomes "199", then "1", then "2", which with exponent 4 is 2000.
    drop_trailing(digits, up ? '9' : '0');
    if (!digits.empty()) {
        if (up) ++digits.back();
    } else if (up) {
        // Only nines were kept, or nothing at all, so the carry makes a new first digit: "996"
        // with exponent 3 rounded to two digits becomes "1" with exponent 4, or 1000.
        digits = "1";
        ++exponent;
    } else {
        exponent = 0;
    }
}

std::string Decimal::whole_digits() const {
    std::string whole = digits;
    // The resize cuts or pads as needed: "125" gives "12" for exponent 2 and "12500" for exponent
    // 5. A value below 1 gives an empty string.
    whole.resize(std::max(exponent, 0), '0');
    return whole;
}

std::string Decimal::fraction_digits(int count) const {
    std::string fraction(count, '0');
    for (int place = 0; place < count; ++place) {
        // A negative index is a zero between the point and the first digit. "25" with exponent -1
        // is 0.025, and three places give "025".
        const int index = exponent + place;
        if (index >= 0 && index < std::ssize(digits)) fraction[place] = digits[index];
    }
    return fraction;
}

}  // namespace platform
