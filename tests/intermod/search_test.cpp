/*
 * Checks how a channel plan is built and how the harmonic and fundamental searches find their
 * hits. Small cases worked out by hand fix the order, the edges and the rounding; then random
 * plans go through the real searches and the plain loops, and both must give the same hits in the
 * same order. The last tests use plans far too large to search to the end, so the break check or
 * the hit callback throws to get out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>

#include "intermod/channel_plan.h"
#include "intermod/fundamental_search.h"
#include "intermod/harmonic_search.h"
#include "tests/intermod/plain_loops.h"

namespace {

using namespace intermod;

constexpr float infinity = std::numeric_limits<float>::infinity();
const BreakCheck no_break = [] {};

/// A fundamental hit as the product and then its terms.
using Sum = std::vector<float>;

// The vector is held by reference and must outlive the callback. The terms are copied because
// plain_loops hands out one buffer and changes its signs after the callback returns.
OnFundamentalHit collect_into(std::vector<Sum>& sums) {
    return [&sums](const FundamentalHit& hit) {
        sums.push_back({hit.product});
        sums.back().insert(sums.back().end(), hit.terms.begin(), hit.terms.end());
    };
}

std::vector<Sum> fundamental_hits(const ChannelPlan& plan, float bandwidth, int order) {
    std::vector<Sum> sums;
    search_fundamental_products(plan.tx, Receivers(plan.rx, bandwidth), order, collect_into(sums),
                                no_break);
    return sums;
}

std::vector<HarmonicHit> harmonic_hits(const ChannelPlan& plan, float bandwidth,
                                       Coefficients coefficients) {
    std::vector<HarmonicHit> hits;
    search_harmonic_products(
        plan.tx, Receivers(plan.rx, bandwidth), coefficients,
        [&](const HarmonicHit& hit) { hits.push_back(hit); }, no_break);
    return hits;
}

TEST(ChannelPlan, AppendsGroupsAndRoundsEachChannelOnce) {
    ChannelPlan plan = with_group({}, {450, 0.025f, 3, 10});
    // A negative spacing counts downwards, giving 100 and 99, and false leaves out the receivers.
    // The negative count in the next group adds nothing.
    plan = with_group(plan, {100, -1, 2, 10, false});
    plan = with_group(plan, {200, 1, -5, 10});
    EXPECT_EQ(plan.tx, (std::vector{450.0f, 450.025f, 450.05f, 100.0f, 99.0f}));
    EXPECT_EQ(plan.rx, (std::vector{460.0f, 460.025f, 460.05f}));

    // 2^24 + 1 has no 32-bit form, but the receive channel one above it has.
    EXPECT_EQ(with_group({}, {16777216, 1, 2, 1}).rx.back(), 16777218);
}

TEST(HarmonicSearch, PairsOfAnOrderStopWhereTheCoefficientsMeet) {
    // The first coefficient is never the smaller one. Since a and b take both roles, (2, 4) would
    // only give the negatives of what (4, 2) gives.
    const struct {
        int order;
        std::vector<int> coefficients;
    } cases[] = {
        {1, {}}, {2, {1, 1}}, {3, {2, 1}}, {6, {5, 1, 4, 2, 3, 3}}, {7, {6, 1, 5, 2, 4, 3}}};
    for (const auto& c : cases) {
        std::vector<int> found;
        for (const Coefficients pair : coefficient_pairs(c.order))
            found.insert(found.end(), {pair.of_a, pair.of_b});
        EXPECT_EQ(found, c.coefficients) << c.order;
    }
}

TEST(HarmonicSearch, ReportsEachReceiverInListOrderAndExcludesTheEdges) {
    // The product is 2 * 451 - 450 = 452. With a bandwidth of 0.5 the receivers 452.5 and 451.5
    // have it exactly on their edge and are not hit. The two that are hit come in list order, not
    // sorted by frequency.
    const ChannelPlan plan{{450, 451}, {452.25f, 452.5f, 451.75f, 451.5f}};
    EXPECT_EQ(harmonic_hits(plan, 0.5f, {2, 1}),
              (std::vector<HarmonicHit>{{451, 450, 452.25f, 452}, {451, 450, 451.75f, 452}}));
    // With a bandwidth of 0 even an exact match lies on the edge, and a single transmitter has no
    // partner.
    EXPECT_TRUE(harmonic_hits({{450, 451}, {452}}, 0, {2, 1}).empty());
    EXPECT_TRUE(harmonic_hits({{450}, {450}}, 1, {2, 1}).empty());
}

TEST(FundamentalSearch, TriesEachPatternAndThenItsNegative) {
    // Patterns 1, 2 and 3 set the signs of the last two terms and leave the first negative: -1 - 2
    // + 4 = 1, then -1 + 2 - 4 = -3, then -1 + 2 + 4 = 5. Each is followed by its negative. The
    // sums with all signs alike are not tried.
    const std::vector<Sum> expected = {
        {1, -1, -2, 4}, {-1, 1, 2, -4}, {-3, -1, 2, -4},
        {3, 1, -2, 4},  {5, -1, 2, 4},  {-5, 1, -2, -4},
    };
    EXPECT_EQ(fundamental_hits({{1, 2, 4}, {0}}, 100, 3), expected);
    EXPECT_TRUE(fundamental_hits({{1, 2, 4}, {0}}, 100, 4).empty());
}

TEST(FundamentalSearch, FindsProductsBelowTheTransmitBand) {
    // Channel numbers with a + b - c from -12 to -3, for a < b < c of 0 to 9.
    EXPECT_EQ(fundamental_hits(with_group({}, {450, 0.25f, 10, -3}), 0.03f, 3).size(), 34);
}

TEST(FundamentalSearch, FindsHitsThatOnlyRoundingMakes) {
    // x + x + x - x - x rounds up by 2 at the third term and again at the fourth.
    constexpr float x = 16777218;
    // The exact sum is x, outside the range from x + 2 to x + 6 around the receiver. A search that
    // ruled out sums by exact arithmetic would miss this hit, so the additions must be done in
    // floats and in term order.
    const std::vector<Sum> hits = fundamental_hits({{x, x, x, x, x}, {x + 4}}, 2, 5);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), (Sum{x + 4, x, x, x, -x, -x}));
}

/// Random plans of one kind: the transmitters are drawn from `frequencies`, and the receivers lie
/// on or beside real products, unsorted and often overlapping.
struct PlanFamily {
    const char* name;
    std::vector<float> frequencies;
    std::vector<float> bandwidths;
};

std::vector<PlanFamily> plan_families() {
    const std::vector<float> one_band = with_group({}, {450, 0.0125f, 40, 1}).tx;
    // The families aim at different trouble: bandwidths of 0 and below, which allow no hit; signed
    // zeros and the smallest float; the step at 2^24 where floats become 2 apart; equal
    // transmitters; and sums that reach infinity or, from opposite infinities, no number at all.
    return {
        {"one band", one_band, {0.005f, 0.0125f, 0.03f, 0.00004f, 0, -1}},
        {"three bands",
         with_group(with_group({one_band}, {150, 0.1f, 20, 1}), {900, 1, 20, 1}).tx,
         {0.03f, 5}},
        {"both signs", {-7.5f, -0.1f, -0.0f, 0, 1e-45f, 0.1f, 0.3f, 7.5f}, {1e-45f, 0.1f, 1}},
        {"coarse rounding", {16777215, 16777216, 16777218}, {1, 2, 3}},
        {"one frequency", {450.1f}, {0.00004f, 0.0002f}},
        {"overflow",
         {3.4e38f, 1.7e38f, 1e38f, 5e37f, -1e38f, -3.4e38f, 450, infinity, -infinity},
         {0.03f, 1e32f, 3e38f}},
    };
}

class RandomPlans {
public:
    template <typename Values>
    auto pick(const Values& values) {
        return values[random_() % values.size()];
    }

    ChannelPlan next(const PlanFamily& family) {
        ChannelPlan plan;
        // One to eight transmitters, drawn with repeats, and up to six receivers, possibly none.
        plan.tx.resize(1 + random_() % 8);
        for (float& tx : plan.tx)
            tx = pick(family.frequencies);
        plan.rx.resize(random_() % 7);
        for (float& rx : plan.rx)
            rx = some_product(plan.tx) + pick(family.bandwidths) * pick(offsets_);
        return plan;
    }

private:
    float some_product(const std::vector<float>& tx) {
        float sum = 0;
        for (auto terms = 2 + random_() % 6; terms > 0; --terms)
            sum += random_() % 2 == 0 ? pick(tx) : -pick(tx);
        return sum;
    }

    // Multiples of a bandwidth: 0 puts the receiver on the product, a half inside the band, and 1
    // on its edge, where rounding decides. Zero is listed twice and so drawn more often.
    const std::vector<float> offsets_{0, 0, 0.5f, -0.5f, 1, -1};
    // The fixed seed makes each run use the same plans, so a failing trial can be repeated.
    std::mt19937 random_{5};
};

TEST(Searches, GiveExactlyTheHitsOfThePlainLoops) {
    RandomPlans plans;
    for (const PlanFamily& family : plan_families()) {
        std::size_t harmonic_count = 0;
        std::size_t fundamental_count = 0;
        for (int trial = 0; trial < 400; ++trial) {
            const ChannelPlan plan = plans.next(family);
            const float bandwidth = plans.pick(family.bandwidths);
            // Plans have at most eight transmitters, so many trials also ask for an order larger
            // than the plan.
            for (int order = 2; order <= 8; ++order) {
                SCOPED_TRACE(testing::Message()
                             << family.name << ", trial " << trial << ", order " << order);
                for (const Coefficients pair : coefficient_pairs(order)) {
                    std::vector<HarmonicHit> expected;
                    plain_loops::harmonic(plan, bandwidth, pair,
                                          [&](const HarmonicHit& hit) { expected.push_back(hit); });
                    ASSERT_EQ(harmonic_hits(plan, bandwidth, pair), expected);
                    harmonic_count += expected.size();
                }
                std::vector<Sum> expected;
                plain_loops::fundamental(plan, bandwidth, order, collect_into(expected));
                ASSERT_EQ(fundamental_hits(plan, bandwidth, order), expected);
                fundamental_count += expected.size();
            }
        }
        // Guards against empty comparisons: two searches that find nothing would agree as well.
        EXPECT_GT(harmonic_count, 100) << family.name;
        EXPECT_GT(fundamental_count, 100) << family.name;
    }
}

struct Stopped {};

// Throws at the check with the given number. The count is kept inside the callback, so each search
// needs a new one.
BreakCheck stop_at_check(int count) {
    return [count]() mutable {
        if (--count == 0) throw Stopped{};
    };
}

TEST(Searches, KeepCheckingForTheBreakWhileTheyFindNothing) {
    // Every product is a whole number, and the receivers lie between those.
    const std::vector<float> tx = with_group({}, {1, 1, 1000, 1}).tx;
    const Receivers receivers(with_group({}, {0.5f, 1, 1000, 1}).rx, 0.1f);
    const auto no_hit = [](const auto&) { ADD_FAILURE(); };

    // Without hits the search must still ask for the break while it works, or these calls would
    // run practically for ever.
    EXPECT_THROW(search_harmonic_products(tx, receivers, {2, 1}, no_hit, stop_at_check(10)),
                 Stopped);
    for (const int order : {3, 40, 1000})
        EXPECT_THROW(search_fundamental_products(tx, receivers, order, no_hit, stop_at_check(10)),
                     Stopped);
}

TEST(Searches, CountHitsAsWorkBetweenBreakChecks) {
    const ChannelPlan plan = with_group({}, {1, 1, 1000, 1});
    const Receivers everything(plan.rx, 1e9f);
    int hits = 0;
    const auto count = [&hits](const auto&) { ++hits; };

    // Every product hits all 1000 receivers here, close to a thousand million hits in all. The
    // second check has to come before 100,000 of them, so reporting hits must count towards the
    // next check.
    EXPECT_THROW(search_harmonic_products(plan.tx, everything, {2, 1}, count, stop_at_check(2)),
                 Stopped);
    EXPECT_LT(std::exchange(hits, 0), 100'000);
    // With 1000 terms in each hit the limit is much lower, because passing on a single hit is
    // already a lot of work.
    EXPECT_THROW(search_fundamental_products(plan.tx, everything, 1000, count, stop_at_check(2)),
                 Stopped);
    EXPECT_LT(hits, 100);
}

TEST(FundamentalSearch, SearchesOrdersWhosePatternsNoIntegerCanCount) {
    // Pattern 3 is the first to add two of the 70 terms: 2 - 68.
    const std::vector<float> tx(70, 1);
    const auto first_hit = [](const FundamentalHit& hit) {
        Sum expected(70, -1);
        expected[68] = expected[69] = 1;
        EXPECT_EQ(Sum(hit.terms.begin(), hit.terms.end()), expected);
        // The first hit has to end the search, as the remaining patterns, about 2^69, could never
        // be gone through.
        throw Stopped{};
    };
    EXPECT_THROW(search_fundamental_products(tx, Receivers(std::vector{-66.0f}, 0.5f), 70,
                                             first_hit, no_break),
                 Stopped);
}

}  // namespace
