#pragma once

namespace platform {

/// A quarter of a second at 800 hertz; returns after 8 clock ticks.
void beep();

/// Plays in the background, in place of any earlier tone; 0 ticks give silence.
/// Error 5 below 37 hertz.
void play_tone(double hertz, double ticks);

}  // namespace platform
