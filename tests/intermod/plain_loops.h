#pragma once

#include <cstdint>
#include <vector>

#include "intermod/channel_plan.h"
#include "intermod/fundamental_search.h"
#include "intermod/harmonic_search.h"

/// Both searches as plain nested loops: every product against every receiver. They define the hits,
/// their order and their rounding for the tests, and are the benchmark's baseline. They share
/// nothing with the real searches but the types.
namespace plain_loops {

inline bool hits(float product, float rx, float bandwidth) {
    return product > rx - bandwidth && product < rx + bandwidth;
}

inline void harmonic(const intermod::ChannelPlan& plan, float bandwidth,
                     intermod::Coefficients coefficients, const intermod::OnHarmonicHit& on_hit) {
    for (std::size_t a = 0; a < plan.tx.size(); ++a) {
        for (std::size_t b = 0; b < plan.tx.size(); ++b) {
            if (b == a) continue;
            const float product = static_cast<float>(coefficients.of_a) * plan.tx[a] -
                                  static_cast<float>(coefficients.of_b) * plan.tx[b];
            for (const float rx : plan.rx)
                if (hits(product, rx, bandwidth)) on_hit({plan.tx[a], plan.tx[b], rx, product});
        }
    }
}

/// Pattern p adds the terms whose bit of p is set; the last term has the lowest bit.
inline void sign_patterns(const std::vector<float>& subset, const std::vector<float>& receivers,
                          float bandwidth, const intermod::OnFundamentalHit& on_hit) {
    const std::size_t last = subset.size() - 1;
    std::vector<float> terms(subset.size());
    for (std::uint64_t pattern = 1; pattern < std::uint64_t{1} << last; ++pattern) {
        float product = 0;
        for (std::size_t place = 0; place <= last; ++place) {
            terms[place] = (pattern >> (last - place) & 1) != 0 ? subset[place] : -subset[place];
            product += terms[place];
        }
        for (const float rx : receivers)
            if (hits(product, rx, bandwidth)) on_hit({product, terms});

        for (float& term : terms)
            term = -term;
        for (const float rx : receivers)
            if (hits(-product, rx, bandwidth)) on_hit({-product, terms});
    }
}

/// For orders of 1 to 64.
inline void fundamental(const intermod::ChannelPlan& plan, float bandwidth, std::size_t order,
                        const intermod::OnFundamentalHit& on_hit) {
    std::vector<float> subset;
    const auto extend = [&](const auto& self, std::size_t from) -> void {
        if (subset.size() == order) return sign_patterns(subset, plan.rx, bandwidth, on_hit);
        for (std::size_t entry = from; entry < plan.tx.size(); ++entry) {
            subset.push_back(plan.tx[entry]);
            self(self, entry + 1);
            subset.pop_back();
        }
    };
    extend(extend, 0);
}

}  // namespace plain_loops
