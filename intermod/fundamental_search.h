#pragma once

#include <functional>
#include <span>

#include "intermod/break_pacer.h"
#include "intermod/receivers.h"

/// Multi-signal products: sums of different transmit entries, each added or subtracted, in list
/// order and rounded to 32 bits after every term. Sums whose signs are all alike are not searched.
/// Frequencies are in MHz.
namespace intermod {

struct FundamentalHit {
    float product;
    std::span<const float> terms;  ///< with their signs; valid only during the callback
};

using OnFundamentalHit = std::function<void(const FundamentalHit&)>;

/// Reports every hit of the products that have `order` terms: by subset, then by sign pattern (see
/// enumeration.h), a pattern before its negative, and once for each receiver that is hit. It ends
/// after the last of them, or when a callback throws. Memory grows with the order alone.
void search_fundamental_products(std::span<const float> tx, const Receivers& receivers, int order,
                                 const OnFundamentalHit& on_hit, const BreakCheck& check_break);

}  // namespace intermod
