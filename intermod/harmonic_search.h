#pragma once

#include <functional>
#include <span>
#include <vector>

#include "intermod/break_pacer.h"
#include "intermod/receivers.h"

/// Two-signal products M*A - c*B of two different transmit entries A and B. Both multiples and
/// their difference are rounded to 32 bits. Frequencies are in MHz.
namespace intermod {

/// Both are at least 1, and their sum is the product's order.
struct Coefficients {
    int of_a;  ///< M
    int of_b;  ///< c
};

/// ceil((order - 1) / 2): how many pairs an order of 2 or more has.
int coefficient_pair_count(int order);

/// The pairs of an order, for c = 1, 2, ... as long as c is not above M.
std::vector<Coefficients> coefficient_pairs(int order);

struct HarmonicHit {
    float tx_a;
    float tx_b;
    float rx;
    float product;

    bool operator==(const HarmonicHit&) const = default;
};

using OnHarmonicHit = std::function<void(const HarmonicHit&)>;

/// Reports every hit of one pair of coefficients: by the entry of A, then of B, then of the
/// receiver. It ends after the last of them, or when a callback throws.
void search_harmonic_products(std::span<const float> tx, const Receivers& receivers,
                              Coefficients coefficients, const OnHarmonicHit& on_hit,
                              const BreakCheck& check_break);

}  // namespace intermod
