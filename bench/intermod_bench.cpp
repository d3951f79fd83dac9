#include <benchmark/benchmark.h>

#include "bench/comparison.h"
#include "intermod/channel_plan.h"
#include "intermod/fundamental_search.h"
#include "intermod/harmonic_search.h"
#include "platform/program.h"
#include "tests/intermod/plain_loops.h"

namespace {

using namespace intermod;

constexpr auto keep = [](const auto& hit) { benchmark::DoNotOptimize(hit.product); };

namespace harmonic {

constexpr ChannelGroup group{450, 0.0125f, 1000, 45};
constexpr float bandwidth_mhz = 0.005f;
constexpr int highest_order = 7;

void search() {
    const ChannelPlan plan = with_group({}, group);
    const Receivers receivers(plan.rx, bandwidth_mhz);
    for (int order = 2; order <= highest_order; ++order)
        for (const Coefficients coefficients : coefficient_pairs(order))
            search_harmonic_products(plan.tx, receivers, coefficients, keep, platform::check_break);
}

void baseline() {
    const ChannelPlan plan = with_group({}, group);
    for (int order = 2; order <= highest_order; ++order)
        for (const Coefficients coefficients : coefficient_pairs(order))
            plain_loops::harmonic(plan, bandwidth_mhz, coefficients, keep);
}

const bool added = bench::add_comparison(
    {"harmonic search", search, baseline, bench::Goal::AtLeastTimesAsFast, 100});

}  // namespace harmonic

namespace fundamental {

constexpr ChannelGroup group{450, 0.25f, 40, 20};
constexpr float bandwidth_mhz = 0.03f;
constexpr int depth = 6;

void search() {
    const ChannelPlan plan = with_group({}, group);
    const Receivers receivers(plan.rx, bandwidth_mhz);
    for (int order = 3; order <= depth; ++order)
        search_fundamental_products(plan.tx, receivers, order, keep, platform::check_break);
}

void baseline() {
    const ChannelPlan plan = with_group({}, group);
    for (int order = 3; order <= depth; ++order)
        plain_loops::fundamental(plan, bandwidth_mhz, order, keep);
}

const bool added = bench::add_comparison(
    {"fundamental search", search, baseline, bench::Goal::AtLeastTimesAsFast, 20});

}  // namespace fundamental
}  // namespace
