/*
 * Loads a station of two channel groups until the first group's blocking reaches the grade, for
 * one given split or for a series of them. A trial passes the second mode's traffic through its
 * own group, adds the overflow to the first mode's traffic and works out what is lost; the traffic
 * is then corrected and tried again. In a series, each split starts from the traffic found for the
 * one before. The trials divide by the second mode's share, so both public functions deal with a
 * share of 0 before they begin.
 */
#include "traffic/dual_mode_blocking.h"

#include <algorithm>
#include <cmath>

#include "traffic/erlang.h"
#include "traffic/halving_step.h"
#include "traffic/progress.h"

namespace traffic {

namespace {

struct Station {
    int first_mode_channels;
    int second_mode_channels;
    float second_mode_share;
};

/// In erlangs.
struct Load {
    float second_mode;
    float overflow;
    float first_mode;
    float lost;

    float offered_to_first_mode() const { return first_mode + overflow; }
    float blocking() const { return lost / offered_to_first_mode(); }
    // The overflow is not added, as it is already part of the second mode's traffic.
    float carried() const { return first_mode + second_mode - lost; }
};

Load offer(const Station& station, float second_mode_erlangs) {
    Load load{.second_mode = second_mode_erlangs};
    load.overflow = erlang_b_lost_traffic(load.second_mode, station.second_mode_channels);
    // Keeps the modes in proportion: at a share of 0.25, 10 erlangs of the second mode go with
    // 0.75 * 10 / 0.25 = 30 of the first.
    load.first_mode =
        (1 - station.second_mode_share) * load.second_mode / station.second_mode_share;
    load.lost = erlang_b_lost_traffic(load.offered_to_first_mode(), station.first_mode_channels);
    return load;
}

std::optional<float> first_second_mode_traffic(int second_mode_channels, float grade) {
    // The capacity of no channels is 0, from which no relative step gets away.
    return erlang_b_capacity(std::max(second_mode_channels, 1), 0.1f * grade);
}

template <typename Show>
std::optional<Load> load_to_grade(const Station& station, float grade, float tolerance,
                                  float second_mode_erlangs, Show show) {
    constexpr int max_passes = 2000;

    HalvingStep step(0.1, true);
    for (int pass = 0; pass < max_passes; ++pass) {
        // The step is applied before the first trial, which therefore already lies above the
        // starting traffic.
        second_mode_erlangs = step.applied_to(second_mode_erlangs);
        const Load load = offer(station, second_mode_erlangs);
        // With a share of 1 and no overflow the first group is offered nothing, and blocking()
        // would divide 0 by 0.
        if (!is_positive(load.offered_to_first_mode())) return std::nullopt;
        show(second_mode_erlangs);
        if (std::abs(1 - load.blocking() / grade) <= tolerance) return load;
        // Blocking grows with the load, so the traffic rises while blocking is below the grade and
        // falls otherwise.
        step.head(load.blocking() < grade);
    }
    return std::nullopt;
}

/// Keeps the split in the plan where it is the best so far. True if it is worse on both counts.
bool record_split(std::optional<DualModePlan>& plan, const DualModeSplit& split, float cost) {
    const float cost_per_erlang = cost / split.carried_erlangs;
    if (!plan) plan = {cost_per_erlang, split, split};
    if (split.carried_erlangs > plan->busiest.carried_erlangs) plan->busiest = split;
    if (cost_per_erlang < plan->lowest_cost_per_erlang) {
        plan->lowest_cost_per_erlang = cost_per_erlang;
        plan->cheapest = split;
    }
    // Compared after the updates, so a split that has just become the best on either count is not
    // worse, and neither is a tie.
    return split.carried_erlangs < plan->busiest.carried_erlangs &&
           cost_per_erlang > plan->lowest_cost_per_erlang;
}

// With 20 station channels, 8 second-mode channels for each and a relative cost of 0.5, 3
// conversions give 24 second-mode channels, leave 17 of the first mode and cost 20 + 0.5 * 24 - 24
// / 8 = 29.
struct Conversion {
    int station_channels;
    float channels_each;
    float relative_cost;

    float second_mode_channels(float conversions) const {
        return std::floor(channels_each * conversions);
    }
    float first_mode_channels(float conversions) const {
        return station_channels - std::floor(second_mode_channels(conversions) / channels_each);
    }
    float cost(float conversions) const {
        const float second_mode = second_mode_channels(conversions);
        return station_channels + relative_cost * second_mode - second_mode / channels_each;
    }
};

/// Tries the splits that follow the given number of conversions.
std::optional<DualModePlan> search_splits(const Conversion& conversion, float conversions,
                                          float grade, float second_mode_share) {
    constexpr float tolerance = 0.02f;

    // Taken at the estimate itself, whereas the loop increments before its first split and so
    // begins one conversion further on.
    auto traffic = first_second_mode_traffic(
        static_cast<int>(std::nearbyint(conversion.channels_each * conversions)), grade);
    if (!traffic) return std::nullopt;

    std::optional<DualModePlan> plan;
    int worse_splits = 0;
    // The count of worse splits is not reset by a better one, so the two need not be consecutive.
    while (worse_splits < 2 && conversion.first_mode_channels(++conversions) >= 1) {
        // Tested before the casts to int below. A split beyond the limit gives up the whole
        // search, along with the plan found so far.
        if (conversion.second_mode_channels(conversions) > max_channels) return std::nullopt;
        const Station station{static_cast<int>(conversion.first_mode_channels(conversions)),
                              static_cast<int>(conversion.second_mode_channels(conversions)),
                              second_mode_share};
        const auto load = load_to_grade(station, grade, tolerance, *traffic, [&](float) {
            progress::show_split(station.second_mode_channels);
        });
        if (!load) return std::nullopt;

        traffic = load->second_mode;
        // The blocking multiplies the second mode's own by the grade, which stands in for the
        // first group's: 0.1 at a grade of 0.02 gives 0.002.
        const DualModeSplit split{station.second_mode_channels, load->carried(),
                                  load->overflow * grade / load->second_mode};
        if (record_split(plan, split, conversion.cost(conversions))) ++worse_splits;
    }
    return plan && std::isfinite(plan->lowest_cost_per_erlang) ? plan : std::nullopt;
}

}  // namespace

std::optional<DualModePlan> dual_mode_circuits(int station_channels, float relative_cost,
                                               float grade, float second_mode_share,
                                               float channels_per_conversion) {
    if (!is_group_size(station_channels) || !is_share(second_mode_share)) return std::nullopt;
    const auto capacity = erlang_b_capacity(station_channels, grade);
    if (!capacity) return std::nullopt;
    // Decided before the conversion arguments are checked, so with a share of 0 their values do
    // not matter.
    if (second_mode_share == 0) {
        const DualModeSplit unconverted{0, *capacity, grade};
        return DualModePlan{0, unconverted, unconverted};
    }

    // Zero, negative and NaN yields all fail this comparison.
    const bool yields_a_channel = channels_per_conversion * station_channels >= 1;
    if (!yields_a_channel || !is_nonnegative(relative_cost)) return std::nullopt;
    if (channels_per_conversion > max_channels) return std::nullopt;

    // The second mode's calls get two chances, so its own group may block the root of the grade.
    const auto channels = erlang_b_channels(second_mode_share * *capacity, std::sqrt(grade));
    if (!channels) return std::nullopt;
    // If 20 channels are needed at 8 per conversion, the search is given floor(2.5) = 2 and tries
    // 3 first.
    return search_splits({station_channels, channels_per_conversion, relative_cost},
                         std::floor(*channels / channels_per_conversion), grade, second_mode_share);
}

std::optional<DualModeTraffic> dual_mode_traffic_iteration(int first_mode_channels,
                                                           int second_mode_channels, float grade,
                                                           float second_mode_share) {
    constexpr float tolerance = 0.01f;

    // The second mode may have no channels of its own; the first group needs at least one.
    if (!is_group_size(first_mode_channels) || second_mode_channels < 0 || !is_grade(grade) ||
        !is_share(second_mode_share))
        return std::nullopt;
    if (second_mode_share == 0) {
        const auto capacity = erlang_b_capacity(first_mode_channels, grade);
        if (!capacity) return std::nullopt;
        // The second mode's own blocking and traffic are not named here and so become 0.
        return DualModeTraffic{.end_to_end_blocking = grade,
                               .first_mode_offered_erlangs = *capacity,
                               .total_offered_erlangs = *capacity};
    }

    const auto start = first_second_mode_traffic(second_mode_channels, grade);
    if (!start) return std::nullopt;
    const auto load = load_to_grade({first_mode_channels, second_mode_channels, second_mode_share},
                                    grade, tolerance, *start, progress::show_split_traffic);
    if (!load) return std::nullopt;
    const float own_blocking = load->overflow / load->second_mode;
    return DualModeTraffic{
        .end_to_end_blocking = own_blocking * load->blocking(),
        .own_blocking = own_blocking,
        .second_mode_erlangs = load->second_mode,
        .first_mode_offered_erlangs = load->offered_to_first_mode(),
        .total_offered_erlangs = load->second_mode + load->offered_to_first_mode()};
}

}  // namespace traffic
