/*
 * Turns binary or hexadecimal digits into a number and back, with one digit alphabet for both
 * directions. Writing rounds first, then checks the range, then splits off the digits.
 */
#include "calculators/mathcalc/number_bases.h"

#include <cstdint>

#include "platform/narrowing.h"
#include "platform/text.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr std::string_view digit_characters = "0123456789ABCDEF";
constexpr double binary_limit = 65000;

constexpr int radix_of(Base base) {
    return base == Base::Binary ? 2 : 16;
}

// Remainders come out last digit first, so each goes in front: 10 in binary grows as 0, 10, 010,
// 1010. The test at the end lets 0 give one digit.
std::string digits_of(std::uint32_t number, Base base) {
    std::string digits;
    do {
        digits.insert(digits.begin(), digit_characters[number % radix_of(base)]);
        number /= radix_of(base);
    } while (number != 0);
    return digits;
}

}  // namespace

double digits_to_value(std::string_view digits, Base base) {
    // The wider sum keeps the rounding of each step out of the 15 digits that are shown.
    long double value = 0;
    for (const char character : digits) {
        const std::size_t digit = digit_characters.find(upper_case(character));
        value = value * radix_of(base) + (digit == std::string_view::npos ? 0 : digit);
    }
    return static_cast<double>(value);
}

std::optional<std::string> format_hex(double value) {
    const double whole = round_half_even(value);
    if (whole < INT32_MIN || whole > UINT32_MAX) return std::nullopt;
    // The signed step is needed because converting a negative double straight to an unsigned type
    // is undefined. -40000 gives FFFF63C0.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(whole));
    // The mask cuts -1 from FFFFFFFF to FFFF.
    return digits_of(fits_int16(whole) ? bits & 0xFFFF : bits, Base::Hexadecimal);
}

std::optional<std::string> format_binary(double value) {
    const double whole = round_half_even(value);
    // The rounded value is tested, so 64999.5 is refused and -0.4 gives 0.
    if (whole < 0 || whole >= binary_limit) return std::nullopt;
    return digits_of(static_cast<std::uint32_t>(whole), Base::Binary);
}

}  // namespace mathcalc
