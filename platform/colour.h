#pragma once

namespace platform {

/// In the order of the colour numbers 0 to 15.
enum class Colour {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    White,
    Grey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    BrightWhite,
};

}  // namespace platform
