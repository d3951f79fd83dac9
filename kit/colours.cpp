/*
 * Sets one of two fixed colour pairs, and makes no console call when the mode has no colours.
 */
#include "kit/colours.h"

#include "platform/console.h"

namespace kit {

using namespace platform;

void use_normal_colours(ScreenMode mode) {
    if (mode.has_colours()) set_colours(Colour::Yellow, Colour::Black);
}

void use_bright_colours(ScreenMode mode) {
    if (mode.has_colours()) set_colours(Colour::BrightWhite, Colour::Black);
}

}  // namespace kit
