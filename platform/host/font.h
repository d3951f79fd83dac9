#pragma once

#include <array>
#include <cstdint>

#include "platform/host/frame.h"

namespace platform::host {

/// One byte for each scan line from the top; the highest bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, cell_height>;

const Glyph& glyph_of(std::uint8_t character);

constexpr bool has_ink(const Glyph& glyph, int x, int y) {
    return (glyph[y] & (0x80 >> x)) != 0;
}

}  // namespace platform::host
