/*
 * Builds a study's frequency lists by adding groups of equally spaced channels at the end.
 * Frequencies out of range become infinite instead of stopping the work, and is_finite finds them
 * afterwards.
 */
#include "intermod/channel_plan.h"

#include <algorithm>
#include <cmath>

#include "platform/narrowing.h"

namespace intermod {

bool ChannelGroup::is_complete() const {
    return first_frequency != 0 && frequency_spacing != 0 && channel_count != 0 &&
           tx_rx_spacing != 0;
}

bool ChannelPlan::is_finite() const {
    const auto finite = [](float frequency) { return std::isfinite(frequency); };
    return std::ranges::all_of(tx, finite) && std::ranges::all_of(rx, finite);
}

ChannelPlan with_group(ChannelPlan plan, const ChannelGroup& group) {
    for (int channel = 0; channel < group.channel_count; ++channel) {
        // Multiplying by the channel number keeps rounding errors from piling up as repeated
        // adding would. The receive frequency is worked from this unrounded value, not from the
        // stored one.
        const long double tx =
            static_cast<long double>(channel) * group.frequency_spacing + group.first_frequency;
        plan.tx.push_back(platform::stored(tx));
        if (group.associated_rx) plan.rx.push_back(platform::stored(tx + group.tx_rx_spacing));
    }
    return plan;
}

}  // namespace intermod
