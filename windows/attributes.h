#pragma once

#include <cstdint>

namespace windows {

/// The colours of a text cell: foreground in bits 0 to 3, background in 4 to 6, blinking in bit 7.
using Attribute = std::uint8_t;

// Named as in platform::Colour, whose White is the plain, greyish one.
inline constexpr Attribute white_on_black = 0x07;
inline constexpr Attribute black_on_blue = 0x10;
inline constexpr Attribute white_on_blue = 0x17;
inline constexpr Attribute yellow_on_blue = 0x1E;
inline constexpr Attribute bright_white_on_blue = 0x1F;
inline constexpr Attribute blue_on_white = 0x71;

struct TextColours {
    int foreground;  ///< 16 to 31 blink
    int background;

    bool operator==(const TextColours&) const = default;
};

TextColours split_attribute(Attribute attribute);

/// Whatever is printed next takes this attribute.
void set_colours_from(Attribute attribute);

/// Recolours cells and keeps their characters. The run goes on in the next row after column 80; a
/// count below 1 paints nothing.
void paint_attribute_run(int row, int column, int count, Attribute attribute);

}  // namespace windows
