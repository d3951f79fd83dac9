#include "calcmain/trig_integrals.h"

#include <cmath>
#include <span>

#include "calcmain/extended.h"

namespace calcmain {
namespace {

constexpr Extended euler_constant = 0.577F;
constexpr Extended pi = 3.14159F;

// The term in x^n is divided by n * n!.
constexpr Extended cosine_divisors[] = {4,        96,         4320,        322560,
                                        36288000, 5748019200, 1.220496e12, 3.34764638e14};
constexpr Extended sine_divisors[] = {1, 18, 600, 35280, 3265920, 439084800};

/// Terms of alternating sign, the power of x rising by two from one to the next.
Extended alternating_series(Extended first_power, Extended x, std::span<const Extended> divisors) {
    Extended sum = 0;
    Extended power = first_power;
    for (const Extended divisor : divisors) {
        sum += power / divisor;
        power *= -x * x;
    }
    return sum;
}

}  // namespace

float cosine_integral(double x) {
    const Extended wide = x;
    if (x >= 7) return stored(std::sin(wide) / wide);
    const Extended logarithmic = euler_constant + std::log(wide);
    if (x <= 0.2) return stored(logarithmic);
    return stored(logarithmic - alternating_series(wide * wide, wide, cosine_divisors));
}

float sine_integral(double x) {
    const Extended wide = x;
    if (x <= 0.5) return stored(wide);
    if (x < 5) return stored(alternating_series(wide, wide, sine_divisors));
    return stored(pi / 2 - std::cos(wide) / wide);
}

}  // namespace calcmain
