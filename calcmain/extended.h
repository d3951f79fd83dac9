#pragma once

/// The tour's formulas are evaluated in extended precision, and rounded to 32 bits only where a
/// quantity is kept.
namespace calcmain {

using Extended = long double;

constexpr float stored(Extended value) {
    return static_cast<float>(value);
}

}  // namespace calcmain
