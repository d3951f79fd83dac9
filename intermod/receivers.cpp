/*
 * Builds a window around each receive frequency and finds by binary search whether a range touches
 * one.
 */
#include "intermod/receivers.h"

#include <algorithm>
#include <utility>

namespace intermod {

Receivers::Receivers(std::span<const float> frequencies_mhz, float bandwidth_mhz) {
    for (const float frequency : frequencies_mhz) {
        const Window window{frequency - bandwidth_mhz, frequency + bandwidth_mhz};
        // False for a bandwidth of zero and for a frequency that is infinite or NaN.
        if (window.lower < window.upper) {
            channels_.push_back({frequency, window});
            ascending_.push_back(window);
        }
    }
    // Rounding never reverses an order, so with one bandwidth no window lies inside another.
    std::ranges::sort(ascending_, {},
                      [](const Window& window) { return std::pair(window.lower, window.upper); });
    if (!ascending_.empty()) band_ = {ascending_.front().lower, ascending_.back().upper};
}

bool Receivers::are_reached(double low_mhz, double high_mhz) const {
    const auto first_open =
        std::ranges::upper_bound(ascending_, low_mhz, std::less{}, &Window::upper);
    // Both edges ascend, so if this window starts too high, all later ones do too.
    return first_open != ascending_.end() && first_open->lower < high_mhz;
}

}  // namespace intermod
