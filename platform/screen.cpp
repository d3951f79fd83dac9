/*
 * Keeps text cells and graphics pixels in step. In graphics mode a character is stored as a cell
 * and also drawn as the pixels of its glyph, scrolling moves both, and filling the view port
 * forgets the characters it covers. The cursor counts from 1 but cells from 0, hence the
 * subtractions. Writing goes to page(), while in graphics mode frame shows visible_page.
 */
#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {
namespace {

using host::cell_height;
using host::cell_width;

/// For each scan line of a glyph its eight pixels as bytes of 0 or 1, so that one multiplication
/// colours them all.
constexpr auto spread_bits = [] {
    std::array<std::uint64_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits) {
        std::array<std::uint8_t, cell_width> pixels{};
        // The highest bit is the leftmost pixel: 0x80 sets only pixels[0]. bit_cast keeps the
        // bytes in memory order, so the memcpy in put_character puts them down from left to right
        // on any byte order.
        for (int x = 0; x < cell_width; ++x)
            pixels[x] = bits >> (cell_width - 1 - x) & 1;
        table[bits] = std::bit_cast<std::uint64_t>(pixels);
    }
    return table;
}();

template <typename Range, typename Value>
void shift_out(Range& range, int count, Value fill) {
    // The ranges overlap, which std::copy allows because the target begins before the source. It
    // returns the start of the freed tail, which is then filled.
    std::fill(std::copy(range.begin() + count, range.end(), range.begin()), range.end(), fill);
}

}  // namespace

host::Frame Screen::frame() const {
    host::Frame frame{graphics ? graphics_pages[visible_page] : text_page, cursor_look, backdrop};
    frame.cursor.row = cursor.row - 1;
    // After a full line the cursor stands one past the last column; the host is given the last
    // column instead.
    frame.cursor.column = std::min(cursor.column, host::screen_columns) - 1;
    return frame;
}

void Screen::change_mode(bool to_graphics) {
    // Assigning through the base resets the members of ModeState that are not named here to their
    // defaults.
    static_cast<ModeState&>(*this) = {.graphics = to_graphics};
    text_page = {};
    for (host::Page& graphics_page : graphics_pages) {
        graphics_page.cells.fill({});
        // Outside graphics mode the pages have no pixels at all, so code that touches pixels must
        // check the mode first.
        graphics_page.pixels.assign(to_graphics ? host::pixel_count : 0, 0);
    }
}

void Screen::put_character(std::uint8_t character) {
    const int row = cursor.row - 1;
    const int column = cursor.column - 1;
    host::Page& target = page();
    target.cell(row, column) = {character, attribute};
    // This may leave the cursor one past the last column. Starting a new line is up to the caller,
    // and must happen before the next character.
    ++cursor.column;
    if (!graphics) return;

    const std::uint64_t colour = foreground();
    const host::Glyph& glyph = host::glyph_of(character);
    host::Pixel* const corner = &target.pixel(column * cell_width, row * cell_height);
    for (int y = 0; y < cell_height; ++y) {
        // Each byte is 0 or 1, so the product holds the colour where a bit is set and 0 elsewhere:
        // 0x80 in colour 7 gives a 7 and seven zeros. The background is thus overwritten with 0.
        const std::uint64_t pixels = spread_bits[glyph[y]] * colour;
        std::memcpy(corner + y * host::screen_width, &pixels, cell_width);
    }
}

void Screen::scroll_up() {
    shift_out(page().cells, host::screen_columns, host::Cell{' ', attribute});
    // One text row is cell_height scan lines, so the pixels move as far as the cells.
    if (graphics) shift_out(page().pixels, host::screen_width * cell_height, host::make_pixel(0));
}

void Screen::fill_view_port(int colour) {
    for (int y = view_port.top; y <= view_port.bottom; ++y)
        std::fill_n(&page().pixel(view_port.left, y), view_port.right - view_port.left + 1,
                    host::make_pixel(colour));
    // The cells must go too, or they would still name characters whose pixels have been painted
    // over.
    forget_covered_characters([this](Point point) { return view_port.contains(point); });
}

void Screen::centre_pen() {
    // Both edges belong to the port, hence the 1: edges 0 and 319 give 160. Only the size of the
    // port counts, not its position.
    pen = {(view_port.right - view_port.left + 1) / 2, (view_port.bottom - view_port.top + 1) / 2};
}

}  // namespace platform
