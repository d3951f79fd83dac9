#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/host/font.h"
#include "platform/host/frame.h"

namespace platform {

/// What a change of screen mode puts back to these values.
struct ModeState {
    bool graphics = false;
    int active_page = 0;
    int visible_page = 0;
    Position cursor{1, 1};  ///< column 81 when the row is full
    std::uint8_t attribute = 7;
    int backdrop = 0;
    Rect view_port = whole_screen;
    Point pen{320, 175};  ///< the drawing position, from the view port's corner
    int drawing_colour = 15;

    int foreground() const { return attribute & 15; }
};

/// The screen as a value. Programs reach it through console.h and graphics.h.
struct Screen : ModeState {
    host::Page text_page{};
    std::array<host::Page, 2> graphics_pages{};
    host::Cursor cursor_look{};

    host::Page& page() { return graphics ? graphics_pages[active_page] : text_page; }
    host::Frame frame() const;

    /// Clears every page, too.
    void change_mode(bool to_graphics);
    void put_character(std::uint8_t character);
    void scroll_up();
    void fill_view_port(int colour);
    void centre_pen();

    /// Forgets the characters of the view port whose ink a fill has mostly covered.
    template <typename IsCovered>
    void forget_covered_characters(const IsCovered& is_covered);
};

template <typename IsCovered>
void Screen::forget_covered_characters(const IsCovered& is_covered) {
    using host::cell_height, host::cell_width;
    for (int row = view_port.top / cell_height; row <= view_port.bottom / cell_height; ++row) {
        for (int column = view_port.left / cell_width; column <= view_port.right / cell_width;
             ++column) {
            host::Cell& cell = page().cell(row, column);
            if (cell.character == ' ') continue;
            const host::Glyph& glyph = host::glyph_of(cell.character);
            int lead_of_covered = 0;
            for (int y = 0; y < cell_height; ++y)
                for (int x = 0; x < cell_width; ++x)
                    if (host::has_ink(glyph, x, y))
                        lead_of_covered +=
                            is_covered(Point{column * cell_width + x, row * cell_height + y}) ? 1
                                                                                              : -1;
            if (lead_of_covered >= 0) cell = {};
        }
    }
}

}  // namespace platform
