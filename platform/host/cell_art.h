#pragma once

#include <array>

#include "platform/host/frame.h"

namespace platform::host {

/// One character of a terminal, in the suite's colour numbers.
struct ArtCell {
    char32_t glyph = ' ';
    int foreground = 7;
    int background = 0;
    bool blinks = false;
};

using CellArt = std::array<ArtCell, cell_count>;

/// A page in characters alone. On a graphics page, fills become backgrounds, frames become
/// box-drawing characters and other lines become braille dots, all behind the text.
CellArt to_cell_art(const Page& page);

}  // namespace platform::host
