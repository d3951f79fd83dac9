/*
 * Reads the screen settings and checks the mode number before it is used for a switch.
 */
#include "kit/screen_settings.h"

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/narrowing.h"

namespace kit {

using namespace platform;

int ScreenMode::rounded() const {
    // A value of 8.6 gives 9 here, while has_graphics compares the unrounded value and stays
    // false.
    const double mode = round_half_even(value);
    if (mode != text_mode && mode != graphics_mode)
        throw RunError(ErrorCode::IllegalArgument, "Col$: The screen mode must be 0 or 9");
    return to_int16(mode);
}

ColorConfigFile read_color_config_file(std::string_view name) {
    InputFile file = open_for_reading(name);
    // The reads must keep the order of the file: the mode first, then the flag.
    const ScreenMode mode{read_single(file)};
    return {mode, read_int16(file)};
}

}  // namespace kit
