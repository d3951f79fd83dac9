/*
 * Draws the shadow of a window on the cells just outside its frame. shadow_offset says how many
 * rows and columns the shadow is shifted, and the signs choose the sides. draw_window_shadow then
 * either recolours what is already there or prints block characters. Both ways make a strip beside
 * the window and a band above or below it, which meet at a corner.
 */
#include "windows/shadow.h"

#include "platform/console.h"
#include "platform/errors.h"
#include "windows/runs.h"

namespace windows {
namespace {

using namespace platform;

constexpr unsigned char full_block = 219;
constexpr unsigned char lower_half_block = 220;
constexpr unsigned char upper_half_block = 223;

/// The row of the band above or below the window.
int band_row(const WindowRecord& window, ShadowOffset offset) {
    return offset.rows > 0 ? window.bottom + 1 : window.top - 1;
}

/// The first column of the strip beside the window.
int side_column(const WindowRecord& window, ShadowOffset offset) {
    // To the left the offset is negative, so a strip two columns wide begins at left - 2 and ends
    // next to the frame.
    return offset.columns > 0 ? window.right + 1 : window.left + offset.columns;
}

// With top 5, bottom 10 and offset {1, 2}, the strip takes rows 6 to 11 in the two columns right
// of the frame. The band takes row 11 from left + 2 to right + 2. They share the corner cells,
// which get the same attribute twice.
void recolour_shadow(const WindowRecord& window, ShadowOffset offset) {
    for (int row = window.top + offset.rows; row <= window.bottom + offset.rows; ++row)
        paint_attribute_run(row, side_column(window, offset), 2, window.shadow_attribute);
    paint_attribute_run(band_row(window, offset), window.left + offset.columns,
                        window.right - window.left + 1, window.shadow_attribute);
}

void print_block_shadow(const WindowRecord& window, ShadowOffset offset) {
    const bool below = offset.rows > 0;
    const int side = side_column(window, offset);
    const Attribute previous = current_attribute();
    set_colours_from(window.shadow_attribute);
    // The strip begins with half a cell, level with the window's first row, or its last when the
    // shadow goes up.
    print_cell(below ? window.top : window.bottom, side,
               below ? lower_half_block : upper_half_block);
    print_down(side, window.top + offset.rows, window.bottom + offset.rows, full_block);
    // Must come after the strip: it replaces the full block in the corner with a half block, so
    // that the band is half a cell high throughout.
    print_across(band_row(window, offset), window.left + offset.columns,
                 window.right + offset.columns, below ? upper_half_block : lower_half_block);
    set_colours_from(previous);
}

}  // namespace

ShadowOffset shadow_offset(ShadowStyle style) {
    // A cell is twice as high as wide: two columns match a row, and one matches half a row.
    switch (style) {
        case ShadowStyle::None: return {0, 0};
        case ShadowStyle::LowerLeft: return {1, -2};
        case ShadowStyle::LowerRight: return {1, 2};
        case ShadowStyle::UpperLeft: return {-1, -2};
        case ShadowStyle::UpperRight: return {-1, 2};
        case ShadowStyle::BlocksLowerLeft: return {1, -1};
        case ShadowStyle::BlocksLowerRight: return {1, 1};
        case ShadowStyle::BlocksUpperLeft: return {-1, -1};
        case ShadowStyle::BlocksUpperRight: return {-1, 1};
    }
    // Reached by a value that is none of the enumerators, for instance one cast from a number.
    throw RunError(ErrorCode::IllegalArgument, "there is no such shadow style");
}

void draw_window_shadow(const WindowRecord& window) {
    // An offset of zero would still paint cells, so this style has to leave first.
    if (window.shadow_style == ShadowStyle::None) return;
    const ShadowOffset offset = shadow_offset(window.shadow_style);
    // Relies on the enumerators' order: the recolouring styles come before BlocksLowerLeft, the
    // block styles from there on.
    if (window.shadow_style < ShadowStyle::BlocksLowerLeft)
        recolour_shadow(window, offset);
    else
        print_block_shadow(window, offset);
}

}  // namespace windows
