#pragma once

#include <string_view>

namespace kit {

/// A program's screen mode setting, kept as it was read.
struct ScreenMode {
    float value;

    /// Boxes, fills and view ports belong to mode 9.
    constexpr bool has_graphics() const { return value == 9; }
    constexpr bool has_colours() const { return value > 0; }
    /// The mode to switch to; error 5 if there is none of that number.
    int rounded() const;
};

inline constexpr ScreenMode full_graphics{9};

/// The screen settings file, which an installation provides and no program writes.
struct ColorConfigFile {
    ScreenMode mode;
    int frame_flag;

    constexpr bool has_outlines() const { return frame_flag == 1; }
};

ColorConfigFile read_color_config_file(std::string_view name = "Col$");

}  // namespace kit
