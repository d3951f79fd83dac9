/*
 * Measures waits and the time of day in clock ticks, about 18.2 a second. wait_seconds converts to
 * ticks and leaves the sleeping to wait_ticks.
 */
#include "platform/clock.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/narrowing.h"

namespace platform {
namespace {

constexpr double seconds_per_tick = 0.05492549321979919;
constexpr double seconds_per_day = 86400;

}  // namespace

void wait_ticks(int ticks) {
    if (ticks <= 0) return;
    Machine& running = machine();
    // Presented before the sleep, so that what was drawn so far shows during the wait.
    running.present();
    // A wait ends on a tick; the allowance keeps the next one from counting that tick again.
    constexpr double rounding_allowance = 1e-6;
    const double now = running.host.now().count();
    // Counting starts at the last tick, not at the call. At 10.0 seconds the count is 182, so 18
    // ticks end at 200 / 18.2065 = 10.985 seconds, a sleep of 0.985.
    const double last_tick = std::floor(now * ticks_per_second + rounding_allowance);
    running.host.sleep(host::Seconds((last_tick + ticks) / ticks_per_second - now));
    running.check_break();
}

void wait_seconds(double seconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= seconds_per_day))
        throw RunError(ErrorCode::IllegalArgument, "a wait lasts 0 to 86400 seconds");
    // One second is 18.2 ticks and becomes 18, while 0.02 seconds becomes 0 and returns at once.
    wait_ticks(static_cast<int>(round_half_even(seconds * ticks_per_second)));
}

double seconds_since_midnight() {
    const host::Seconds time = machine().host.local_time().since_midnight;
    return std::floor(time.count() * ticks_per_second) * seconds_per_tick;
}

std::string date_text() {
    const host::LocalTime today = machine().host.local_time();
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%02d-%02d-%04d", today.month, today.day, today.year);
    return text.data();
}

}  // namespace platform
