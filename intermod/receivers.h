#pragma once

#include <limits>
#include <span>
#include <vector>

#include "intermod/break_pacer.h"

namespace intermod {

/// The receive channels of a study. A product hits one when it lies strictly between the channel's
/// frequency less and plus the bandwidth, both rounded to 32 bits. A product or a channel that is
/// not finite is therefore never part of a hit.
class Receivers {
public:
    Receivers(std::span<const float> frequencies_mhz, float bandwidth_mhz);

    /// Whether any value from low to high would hit a receiver.
    bool are_reached(double low_mhz, double high_mhz) const;

    /// Calls `on_hit` with the frequency of each receiver that the product hits, in list order.
    template <typename OnHit>
    void test(float product_mhz, BreakPacer& pacer, const OnHit& on_hit) const {
        // Nearly every product misses the whole band, and most others fall between two windows.
        if (!band_.contains(product_mhz) || !are_reached(product_mhz, product_mhz)) return;
        pacer.count(static_cast<int>(channels_.size()));
        for (const Channel& channel : channels_)
            if (channel.window.contains(product_mhz)) on_hit(channel.frequency);
    }

private:
    struct Window {
        float lower = std::numeric_limits<float>::infinity();
        float upper = -std::numeric_limits<float>::infinity();

        bool contains(float value) const { return value > lower && value < upper; }
    };
    struct Channel {
        float frequency;
        Window window;
    };

    std::vector<Channel> channels_;  ///< in list order, without those whose window is empty
    std::vector<Window> ascending_;  ///< their windows, in the order of both edges
    Window band_;                    ///< from the lowest edge to the highest
};

}  // namespace intermod
