/*
 * Steps a 32-bit linear congruential generator whose state lives in the Machine, so each new run
 * starts from the same seed.
 */
#include "platform/random.h"

#include <bit>

#include "platform/machine.h"

namespace platform {

double next_random(float selector) {
    RandomState& state = machine().random;
    if (selector == 0) return state.last;
    if (selector < 0) state.seed = std::bit_cast<std::uint32_t>(selector);
    state.seed = state.seed * 134775813U + 1;
    // Dropping the lowest bit leaves 31 bits, so the quotient stays below 1.
    state.last = (state.seed >> 1) / 0x1p31;
    return state.last;
}

}  // namespace platform
