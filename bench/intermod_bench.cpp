/*
 * Compares the intermod searches with plain nested loops over the same channel plans. Each search
 * has a twin that covers the same orders and counts hits through the same callback, so the pair
 * differs only in the way of finding them. compare registers such a pair with the ratio to reach,
 * and the count of hits from the search is printed as the remark.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/comparison.h"
#include "intermod/channel_plan.h"
#include "intermod/fundamental_search.h"
#include "intermod/harmonic_search.h"
#include "platform/program.h"
#include "tests/intermod/plain_loops.h"

namespace {

using namespace intermod;

// One case to measure. It holds the groups rather than a finished plan, so both sides of a
// comparison build the plan within their timed work.
struct Study {
    std::vector<ChannelGroup> groups;
    float bandwidth_mhz;
    // Included in the loops, which start at 2 for harmonics and at 3 for fundamentals: a value of
    // 5 gives the fundamental search the orders 3, 4 and 5.
    int highest_order;

    ChannelPlan plan() const {
        ChannelPlan all;
        // The plan grows from an empty one, group by group, so that a case such as "two bands" can
        // join several.
        for (const ChannelGroup& group : groups)
            all = with_group(all, group);
        return all;
    }
};

/// Gives the number of hits.
using Search = std::int64_t (*)(const Study&);

// The callback keeps a reference, so the counter must outlive it; the callers hold theirs as a
// local variable for the whole search. DoNotOptimize makes the compiler produce each product,
// which it could otherwise drop because only the count is used.
auto counting_in(std::int64_t& hits) {
    return [&hits](const auto& hit) {
        benchmark::DoNotOptimize(hit.product);
        ++hits;
    };
}

std::int64_t harmonic_search(const Study& study) {
    const ChannelPlan plan = study.plan();
    // Built here and not beforehand, so that the cost of preparing the receivers counts against
    // the search. The plain loops work on the plan itself and have no such step.
    const Receivers receivers(plan.rx, study.bandwidth_mhz);
    std::int64_t hits = 0;
    for (int order = 2; order <= study.highest_order; ++order)
        for (const Coefficients coefficients : coefficient_pairs(order))
            search_harmonic_products(plan.tx, receivers, coefficients, counting_in(hits),
                                     platform::check_break);
    return hits;
}

// The twin of harmonic_search: it must keep the same first order and the same coefficient pairs,
// or the ratio would compare unequal work.
std::int64_t harmonic_loops(const Study& study) {
    const ChannelPlan plan = study.plan();
    std::int64_t hits = 0;
    for (int order = 2; order <= study.highest_order; ++order)
        for (const Coefficients coefficients : coefficient_pairs(order))
            plain_loops::harmonic(plan, study.bandwidth_mhz, coefficients, counting_in(hits));
    return hits;
}

std::int64_t fundamental_search(const Study& study) {
    const ChannelPlan plan = study.plan();
    const Receivers receivers(plan.rx, study.bandwidth_mhz);
    std::int64_t hits = 0;
    for (int order = 3; order <= study.highest_order; ++order)
        search_fundamental_products(plan.tx, receivers, order, counting_in(hits),
                                    platform::check_break);
    return hits;
}

// The twin of fundamental_search, bound to the same range of orders. It has no break check to pass
// on, whereas the search pays for its own.
std::int64_t fundamental_loops(const Study& study) {
    const ChannelPlan plan = study.plan();
    std::int64_t hits = 0;
    for (int order = 3; order <= study.highest_order; ++order)
        plain_loops::fundamental(plan, study.bandwidth_mhz, order, counting_in(hits));
    return hits;
}

bool compare(const std::string& name, Search search, Search loops, const Study& study,
             double target) {
    // Shared because the subject and the remark are separate function objects that outlive this
    // call: the subject stores its count here and the remark reads it later. It starts at 0. The
    // study is copied into the lambdas for the same reason, as the caller's is a temporary. The
    // baseline's count is thrown away.
    const auto hits = std::make_shared<std::int64_t>();
    return bench::add_comparison({.name = name,
                                  .subject = [=] { *hits = search(study); },
                                  .baseline = [=] { loops(study); },
                                  .goal = bench::Goal::AtLeastTimesAsFast,
                                  .ratio = target,
                                  .remark = [=] { return std::to_string(*hits) + " hits"; }});
}

bool compare_harmonic(const std::string& plan, const Study& study, double target) {
    return compare("harmonic search, " + plan, harmonic_search, harmonic_loops, study, target);
}

bool compare_fundamental(const std::string& plan, const Study& study, double target) {
    return compare("fundamental search, " + plan, fundamental_search, fundamental_loops, study,
                   target);
}

// With the receivers far away, whole families of products miss them: the searches' best case.
const bool added[] = {
    compare_harmonic("far RX", {{{450, 0.0125f, 1000, 45}}, 0.005f, 7}, 100),
    compare_harmonic("near RX", {{{450, 0.0125f, 1000, 10}}, 0.005f, 7}, 8),
    compare_fundamental("far RX", {{{450, 0.25f, 40, 20}}, 0.03f, 6}, 20),
    compare_fundamental("near RX", {{{450, 0.25f, 40, 10}}, 0.03f, 5}, 3),
    compare_fundamental("two bands",
                        {{{935.2f, 0.2f, 20, -45}, {1825.4f, 0.2f, 20, -95}}, 0.03f, 6}, 5),
};

}  // namespace
