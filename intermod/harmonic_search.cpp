/*
 * Splits an order into pairs of coefficients and searches the products of one pair over all
 * ordered pairs of different entries. A first entry whose possible products reach no receiver is
 * skipped as a whole.
 */
#include "intermod/harmonic_search.h"

#include <cmath>

#include "intermod/frequency_range.h"

namespace intermod {

int coefficient_pair_count(int order) {
    // Dividing by 2.0 keeps the half that ceil rounds up: order 4 gives 1.5 and so 2 pairs, 3 and
    // 1, then 2 and 2.
    return static_cast<int>(std::ceil((order - 1) / 2.0));
}

std::vector<Coefficients> coefficient_pairs(int order) {
    std::vector<Coefficients> pairs;
    for (int of_b = 1; of_b <= coefficient_pair_count(order); ++of_b)
        pairs.push_back({order - of_b, of_b});
    return pairs;
}

void search_harmonic_products(std::span<const float> tx, const Receivers& receivers,
                              Coefficients coefficients, const OnHarmonicHit& on_hit,
                              const BreakCheck& check_break) {
    const std::optional<FrequencyRange> range = finite_range(tx);
    if (!range) return;

    BreakPacer pacer(check_break);
    for (std::size_t a = 0; a < tx.size(); ++a) {
        pacer.count();
        const float multiple_of_a = static_cast<float>(coefficients.of_a) * tx[a];
        // The bounds and the products share this calculation, so both are rounded alike.
        const auto product_with = [&](float tx_b) {
            return multiple_of_a - static_cast<float>(coefficients.of_b) * tx_b;
        };
        // Rounding never reverses an order, so the extremes of B bound every product of this A.
        if (!receivers.are_reached(product_with(range->highest), product_with(range->lowest)))
            continue;

        for (std::size_t b = 0; b < tx.size(); ++b) {
            // Compares places, not frequencies: two entries with the same frequency are still
            // paired.
            if (b == a) continue;
            pacer.count();
            const float product = product_with(tx[b]);
            receivers.test(product, pacer, [&](float rx) { on_hit({tx[a], tx[b], rx, product}); });
        }
    }
}

}  // namespace intermod
