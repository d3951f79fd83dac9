#include "kit/screen_settings.h"

#include "platform/files.h"
#include "platform/narrowing.h"

namespace kit {

using namespace platform;

int ScreenMode::rounded() const {
    return to_int16(value);
}

ColorConfigFile read_color_config_file(std::string_view name) {
    InputFile file = open_for_reading(name);
    const ScreenMode mode{read_single(file)};
    return {mode, read_int16(file)};
}

}  // namespace kit
