/*
 * Turns tones into calls on the machine's host, with lengths converted to seconds before they are
 * passed on.
 */
#include "platform/sound.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

void beep() {
    constexpr double hertz = 1193182.0 / 1492;
    constexpr host::Seconds length{144 / 582.5};
    machine().host.sound(hertz, length);
    wait_ticks(8);
}

void play_tone(double hertz, double ticks) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(hertz >= 37 && ticks >= 0))
        throw RunError(ErrorCode::IllegalArgument, "a tone needs 37 hertz or more and a length");
    machine().host.sound(hertz, host::Seconds(ticks / ticks_per_second));
}

}  // namespace platform
