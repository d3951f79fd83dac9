/*
 * Answers one question both ways: how many channels a traffic needs, and how much traffic the
 * maximum number of channels carries. The second answer starts as an estimate and is checked
 * against the first, so that the two agree.
 */
#include "batch/dimension/site_model.h"

#include <cmath>
#include <numeric>

#include "traffic/erlang.h"
#include "traffic/queueing.h"

namespace dimension {
namespace {

/// The searches stop near the target, on either side of it.
float estimated_capacity(const Parameters& parameters) {
    if (parameters.mode == DimensioningMode::Queued)
        return traffic::queued_capacity(parameters.maximum, parameters.queue_length_s,
                                        parameters.holding_time_s);
    const auto capacity = parameters.mode == DimensioningMode::ErlangB ? traffic::erlang_b_capacity
                                                                       : traffic::erlang_c_capacity;
    // When no capacity is found it counts as 0.
    return capacity(parameters.maximum, parameters.grade_of_service).value_or(0);
}

bool maximum_carries(const Parameters& parameters, float traffic_erlangs) {
    const std::optional<int> channels = channels_needed(parameters, traffic_erlangs);
    // No count means too many channels, so the answer is no.
    return channels && *channels <= parameters.maximum;
}

/// Halves the range from 0 until no 32-bit number lies between its ends.
float most_carried_below(const Parameters& parameters, float too_much) {
    float carried = 0;
    // The lower end is 0 or a traffic that passed the test, the upper end one that failed. From 0
    // to 8 the middle is 4, and the range becomes 4 to 8 if 4 is carried, otherwise 0 to 4.
    while (std::nextafter(carried, too_much) < too_much) {
        const float middle = std::midpoint(carried, too_much);
        (maximum_carries(parameters, middle) ? carried : too_much) = middle;
    }
    return carried;
}

}  // namespace

float site_capacity(const Parameters& parameters) {
    // The split into sites tests for a maximum of 0 first, so this 0 is not taken for a real
    // capacity.
    if (parameters.maximum == 0) return 0;
    const float estimate = estimated_capacity(parameters);
    return maximum_carries(parameters, estimate) ? estimate
                                                 : most_carried_below(parameters, estimate);
}

std::optional<int> channels_needed(const Parameters& parameters, float traffic_erlangs) {
    if (parameters.mode == DimensioningMode::Queued)
        return traffic::queued_channels_needed(traffic_erlangs, parameters.queue_length_s,
                                               parameters.holding_time_s);
    const auto channels = parameters.mode == DimensioningMode::ErlangB ? traffic::erlang_b_channels
                                                                       : traffic::erlang_c_channels;
    return channels(traffic_erlangs, parameters.grade_of_service);
}

}  // namespace dimension
