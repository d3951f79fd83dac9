#pragma once

namespace platform {

/// The next number, at least 0 and below 1, of a sequence that is the same in every run.
/// A selector of 0 repeats the last number; a negative one seeds the sequence with its 32 bits.
double next_random(float selector = 1);

}  // namespace platform
