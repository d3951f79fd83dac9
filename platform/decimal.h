#pragma once

#include <string>

namespace platform {

/// A number as decimal digits: 0.d1d2...dn times ten to the exponent, without trailing zeros.
/// Zero has no digits. The plain number form and the pictures both round through this.
struct Decimal {
    bool negative = false;
    std::string digits{};
    int exponent = 0;

    /// The value to 18 significant digits; error 6 when it is not finite.
    static Decimal of(long double value);

    /// Keeps the first `count` digits; a 5 in the first dropped place rounds up.
    void round_to(int count);

    /// The digits before the point; none for a value below 1.
    std::string whole_digits() const;
    /// Exactly `count` digits after the point.
    std::string fraction_digits(int count) const;
};

}  // namespace platform
