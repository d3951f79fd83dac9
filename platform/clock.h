#pragma once

#include <string>

namespace platform {

/// The rate of the clock tick, in which waits and tones are measured.
inline constexpr double ticks_per_second = 18.20648193359375;

/// Sleeps until the tick count has changed that often.
void wait_ticks(int ticks);

/// Sleeps for the nearest whole number of ticks. Error 5 outside 0 to 86400.
void wait_seconds(double seconds);

/// The local time of day, in whole ticks.
double seconds_since_midnight();

/// The local date as "mm-dd-yyyy".
std::string date_text();

}  // namespace platform
