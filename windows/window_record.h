#pragma once

#include <cstdint>

#include "windows/attributes.h"

namespace windows {

enum class TitlePosition : std::uint8_t {
    None,
    TopLeft,
    TopCentre,
    TopRight,
    BottomLeft,
    BottomCentre,
    BottomRight,
    LeftSide,  ///< written downwards, centred
    RightSide,
};

/// The first four recolour what lies beside the window; the others are made of block characters.
enum class ShadowStyle : std::uint8_t {
    None,
    LowerLeft,
    LowerRight,
    UpperLeft,
    UpperRight,
    BlocksLowerLeft,
    BlocksLowerRight,
    BlocksUpperLeft,
    BlocksUpperRight,
};

/// Frame styles; box_chars has them all.
inline constexpr std::uint8_t single_frame = 1;
inline constexpr std::uint8_t no_frame = 255;  ///< and no title

/// A `right` that leaves the width to the list browser.
inline constexpr std::uint8_t fit_to_items = 0;

/// A framed text window. The four edges are the rows and columns of its frame lines. Callers keep
/// the window, its title and its shadow on the screen.
struct WindowRecord {
    std::uint8_t top;
    std::uint8_t left;
    std::uint8_t bottom;
    std::uint8_t right;
    std::uint8_t frame_style;
    TitlePosition title_position;
    bool close_box;
    ShadowStyle shadow_style;
    Attribute shadow_attribute;
    Attribute interior_attribute;
    Attribute frame_attribute;
    Attribute title_attribute;

    constexpr int interior_rows() const { return bottom - top - 1; }
    constexpr int interior_columns() const { return right - left - 1; }
};

static_assert(sizeof(WindowRecord) == 12);

}  // namespace windows
