#pragma once

#include "platform/clock.h"

namespace intermod {

/// Times stretches of less than a day, in whole clock ticks.
class Stopwatch {
public:
    float seconds() const {
        constexpr float seconds_per_day = 86400;
        const float elapsed = time_of_day() - start_;
        return elapsed < 0 ? elapsed + seconds_per_day : elapsed;
    }

private:
    static float time_of_day() { return static_cast<float>(platform::seconds_since_midnight()); }

    float start_ = time_of_day();
};

}  // namespace intermod
