#include "intermod/fundamental_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "intermod/enumeration.h"
#include "intermod/frequency_range.h"

namespace intermod {
namespace {

/// The products of channels in one band lie in narrow clusters, one for each number of added terms.
/// Often none of them comes near a receiver, as with the even orders of an ordinary duplex plan.
bool order_may_hit(std::span<const float> tx, const Receivers& receivers, int order) {
    const std::optional<FrequencyRange> range = finite_range(tx);
    if (!range) return false;
    const double lowest = range->lowest;
    const double highest = range->highest;

    // Each term's rounding moves the sum by at most half an epsilon of it; this allows twice that.
    // A sum that overflows strays further, but never comes back to hit anything.
    const double largest_sum = order * std::max(std::abs(lowest), std::abs(highest));
    const double rounding = order * largest_sum * std::numeric_limits<float>::epsilon();

    for (int added = 1; added < order; ++added) {
        const int subtracted = order - added;
        if (receivers.are_reached(added * lowest - subtracted * highest - rounding,
                                  added * highest - subtracted * lowest + rounding))
            return true;
    }
    return false;
}

/// Tries the sign patterns of one subset after another.
class PatternSearch {
public:
    PatternSearch(const Receivers& receivers, int order, const OnFundamentalHit& on_hit,
                  const BreakCheck& check_break)
        : receivers_(receivers),
          on_hit_(on_hit),
          pacer_(check_break),
          frequencies_(order),
          signs_(order, -1),
          sums_before_(order),
          terms_(order) {}

    void search(std::span<const float> tx, std::span<const int> subset) {
        std::ranges::transform(subset, frequencies_.begin(), [tx](int entry) { return tx[entry]; });
        pacer_.count(static_cast<int>(subset.size()));
        sum_from(0);
        while (const std::optional<std::size_t> changed = next_sign_pattern(signs_)) {
            pacer_.count();
            const float product = sum_from(*changed);
            receivers_.test(product, pacer_, [&](float) { report(product, +1); });
            receivers_.test(-product, pacer_, [&](float) { report(product, -1); });
        }
    }

private:
    /// Neighbouring patterns share their leading terms: on average only two are added afresh.
    float sum_from(std::size_t place) {
        float sum = sums_before_[place];
        for (; place < signs_.size(); ++place) {
            sums_before_[place] = sum;
            sum += signs_[place] * frequencies_[place];
        }
        return sum;
    }

    void report(float product, float turn) {
        for (std::size_t place = 0; place < terms_.size(); ++place)
            terms_[place] = turn * signs_[place] * frequencies_[place];
        pacer_.count(static_cast<int>(terms_.size()));
        on_hit_({turn * product, terms_});
    }

    const Receivers& receivers_;
    const OnFundamentalHit& on_hit_;
    BreakPacer pacer_;
    std::vector<float> frequencies_;
    std::vector<float> signs_;
    std::vector<float> sums_before_;  ///< for each place, the sum of the terms in front of it
    std::vector<float> terms_;
};

}  // namespace

void search_fundamental_products(std::span<const float> tx, const Receivers& receivers, int order,
                                 const OnFundamentalHit& on_hit, const BreakCheck& check_break) {
    const int entry_count = static_cast<int>(tx.size());
    if (order > entry_count || !order_may_hit(tx, receivers, order)) return;

    PatternSearch patterns(receivers, order, on_hit, check_break);
    std::vector<int> subset(order);
    std::iota(subset.begin(), subset.end(), 0);
    do {
        patterns.search(tx, subset);
    } while (next_subset(subset, entry_count));
}

}  // namespace intermod
