#include "batch/dimension/site_model.h"

#include "traffic/erlang.h"
#include "traffic/queueing.h"

namespace dimension {

float site_capacity(const Parameters& parameters) {
    if (parameters.maximum == 0) return 0;
    if (parameters.mode == DimensioningMode::Queued)
        return traffic::queued_capacity(parameters.maximum, parameters.queue_length_s,
                                        parameters.holding_time_s);
    const auto capacity = parameters.mode == DimensioningMode::ErlangB ? traffic::erlang_b_capacity
                                                                       : traffic::erlang_c_capacity;
    return capacity(parameters.maximum, parameters.grade_of_service).value_or(0);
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
