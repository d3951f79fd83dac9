#pragma once

#include <cstddef>
#include <vector>

namespace intermod {

/// Equally spaced channels. Frequencies are in MHz.
struct ChannelGroup {
    float first_frequency;
    float frequency_spacing;
    int channel_count;    ///< below 1, the group has no channels
    float tx_rx_spacing;  ///< from a transmit channel up to its receive channel
    bool associated_rx = true;

    /// No number is 0. The TX-RX spacing is required even without receive channels.
    bool is_complete() const;
};

/// The frequencies of one study in MHz, in the order of their entry. A group may come without
/// receive channels, so entries with the same index need not belong together.
struct ChannelPlan {
    std::vector<float> tx;
    std::vector<float> rx;

    bool is_finite() const;
};

/// The most entries that a study takes in either list.
inline constexpr std::size_t most_channels = 1000;

/// The plan with the group's channels at the end. Each is rounded to 32 bits once, and is infinite
/// when it lies beyond that range.
ChannelPlan with_group(ChannelPlan plan, const ChannelGroup& group);

}  // namespace intermod
