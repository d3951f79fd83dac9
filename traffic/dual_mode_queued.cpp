/*
 * Sizes the two groups of a queued dual-mode station for given traffic, and searches the other way
 * for the traffic that takes up a given number of channels exactly.
 */
#include "traffic/dual_mode_queued.h"

#include "traffic/halving_step.h"
#include "traffic/overflow.h"
#include "traffic/queueing.h"

namespace traffic {

std::optional<DualModeChannels> dual_mode_step(float first_mode_erlangs, float second_mode_erlangs,
                                               float least_erlangs_per_channel, float queue_time_s,
                                               float holding_time_s) {
    if (!is_nonnegative(first_mode_erlangs)) return std::nullopt;

    // The second mode comes first because its overflow is part of the traffic the first group must
    // queue.
    const auto second_mode = overflow_equivalent_circuits(second_mode_erlangs, second_mode_erlangs,
                                                          least_erlangs_per_channel);
    if (!second_mode) return std::nullopt;
    const auto first_mode = queued_channels_needed(first_mode_erlangs + second_mode->overflow_mean,
                                                   queue_time_s, holding_time_s);
    if (!first_mode) return std::nullopt;
    return DualModeChannels{*first_mode, static_cast<int>(second_mode->channels)};
}

std::optional<DualModeStation> dual_mode_base_station(int station_channels, float first_mode_weight,
                                                      float second_mode_weight,
                                                      float least_erlangs_per_channel,
                                                      float queue_time_s, float holding_time_s) {
    constexpr int max_passes = 50000;

    const float total_weight = first_mode_weight + second_mode_weight;
    if (!is_positive(total_weight)) return std::nullopt;

    // The first guess treats the station as one queued group. A capacity of 20 erlangs with
    // weights 3 and 1 gives 5 per weight, hence 15 and 5 erlangs.
    float erlangs_per_weight =
        queued_capacity(station_channels, queue_time_s, holding_time_s) / total_weight;
    std::optional<HalvingStep> step;
    for (int pass = 0; pass < max_passes && is_positive(erlangs_per_weight); ++pass) {
        const float first_mode = erlangs_per_weight * first_mode_weight;
        const float second_mode = erlangs_per_weight * second_mode_weight;
        const auto channels = dual_mode_step(first_mode, second_mode, least_erlangs_per_channel,
                                             queue_time_s, holding_time_s);
        if (!channels) return std::nullopt;
        const int spare = station_channels - channels->first_mode - channels->second_mode;
        if (spare == 0) return DualModeStation{*channels, first_mode, second_mode};

        // Created at the first mismatch, whose sign decides the starting direction: spare channels
        // leave room for more traffic.
        if (!step) step.emplace(0.01, spare > 0);
        step->head(spare > 0);
        const float next = step->added_to(erlangs_per_weight);
        // Channel counts change in whole numbers, so the search can jump back and forth over an
        // exact fit. Once a step no longer changes the float, another pass would repeat the same
        // trial.
        if (next == erlangs_per_weight) return std::nullopt;
        erlangs_per_weight = next;
    }
    return std::nullopt;
}

}  // namespace traffic
