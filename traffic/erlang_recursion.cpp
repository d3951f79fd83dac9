#include "traffic/erlang_recursion.h"

#include <algorithm>

#include "traffic/domain.h"

namespace traffic {

namespace {

// Compared in 32 bits, so that a probability of exactly 0.9 meets a grade typed as 0.9.
bool meets(double probability, float grade) {
    return static_cast<float>(probability) <= grade;
}

}  // namespace

double delay_from_blocking(double blocking, double traffic_erlangs, int channels) {
    const double load = traffic_erlangs / channels;
    const double delay = blocking / (1 - (1 - blocking) * load);
    // Under a gross overload the denominator is all rounding error, and may even be negative.
    return load < 1 ? delay : std::max(1.0, delay);
}

bool ErlangRecursion::grow_to_blocking(float grade) {
    while (!meets(blocking(), grade)) {
        if (channels_ == max_channels) return false;
        add_channel();
    }
    return true;
}

bool ErlangRecursion::grow_to_delay(float grade) {
    while (!meets(delay(), grade)) {
        if (channels_ == max_channels) return false;
        add_channel();
    }
    return true;
}

}  // namespace traffic
