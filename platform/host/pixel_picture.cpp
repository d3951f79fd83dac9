/*
 * Draws a frame as pixels in display colours and enlarges the result. to_pixel_picture builds the
 * whole picture afresh; an Enlarger keeps the last one and redoes only what differs. It first
 * widens each changed row into widened_, then blends rows of that into enlarged_. Its buffers
 * start at 0 and so agree with each other: a first picture that is all black gives no rows to
 * redo.
 */
#include "platform/host/pixel_picture.h"

#include <algorithm>

#include "platform/host/font.h"

namespace platform::host {
namespace {

using Palette = std::array<Rgb, 16>;

Palette palette_of(const Frame& frame) {
    Palette palette{};
    for (int colour = 0; colour < std::ssize(palette); ++colour) {
        const Shade shade = frame.shade_of(colour);
        // Levels 0 to 3 times 0x55 give 0 to 255 without a carry into the next channel: levels 2,
        // 1, 0 give 0xAA5500.
        palette[colour] = (shade.red << 16 | shade.green << 8 | shade.blue) * 0x55;
    }
    return palette;
}

Rgb* corner_of(std::vector<Rgb>& picture, int row, int column) {
    return &picture[row * cell_height * screen_width + column * cell_width];
}

void draw_cell(Rgb* corner, Cell cell, const Palette& palette, bool lit) {
    const Glyph& glyph = glyph_of(cell.blinks() && !lit ? ' ' : cell.character);
    for (int y = 0; y < cell_height; ++y)
        for (int x = 0; x < cell_width; ++x)
            corner[y * screen_width + x] =
                palette[has_ink(glyph, x, y) ? cell.foreground() : cell.background()];
}

Rgb mix(Rgb first, Rgb second, std::uint32_t second_share) {
    if (second_share == 0) return first;
    // Shares are in 256ths. Red and blue go through together, since the eight empty bits above
    // each hold its product until the shift.
    const auto channels = [&](Rgb mask) {
        return ((first & mask) * (256 - second_share) + (second & mask) * second_share) >> 8 & mask;
    };
    return channels(0xFF00FF) | channels(0x00FF00);
}

}  // namespace

std::vector<Rgb> to_pixel_picture(const Frame& frame, bool lit) {
    const Palette palette = palette_of(frame);
    const Page& page = frame.page;
    std::vector<Rgb> picture(pixel_count);
    if (page.is_graphics()) {
        // The pixels already include the characters, so the cells are not drawn again.
        std::ranges::transform(page.pixels, picture.begin(),
                               [&](Pixel pixel) { return palette[colour_of(pixel)]; });
    } else {
        for (int row = 0; row < screen_rows; ++row)
            for (int column = 0; column < screen_columns; ++column)
                draw_cell(corner_of(picture, row, column), page.cell(row, column), palette, lit);
    }

    const Cursor& cursor = frame.cursor;
    if (cursor.visible && lit) {
        const Rgb colour = palette[page.cell(cursor.row, cursor.column).foreground()];
        for (int y = cursor.first_line; y <= cursor.last_line; ++y)
            std::fill_n(corner_of(picture, cursor.row, cursor.column) + y * screen_width,
                        cell_width, colour);
    }
    return picture;
}

bool has_blinking(const Frame& frame) {
    return frame.cursor.visible || std::ranges::any_of(frame.page.cells, &Cell::blinks);
}

Enlarger::Enlarger(int width, int height)
    : columns_(sources(screen_width, width)),
      rows_(sources(screen_height, height)),
      picture_(pixel_count),
      widened_(width * screen_height),
      enlarged_(width * height) {}

// Finds the one or two source pixels under each place, and the share of the second. From 640 to
// 960, place 1 has first 0, overhang 2 * 640 - 960 = 320 and share 256 * 320 / 640 = 128, an even
// mix. to_size must not be below from_size, or a place could span more than two.
std::vector<Enlarger::Source> Enlarger::sources(int from_size, int to_size) {
    std::vector<Source> result;
    for (int place = 0; place < to_size; ++place) {
        const int first = place * from_size / to_size;
        const int overhang = std::max((place + 1) * from_size - (first + 1) * to_size, 0);
        result.push_back({first, overhang > 0 ? first + 1 : first,
                          static_cast<std::uint32_t>(256 * overhang / from_size)});
    }
    return result;
}

Enlarger::Rows Enlarger::update(const std::vector<Rgb>& picture) {
    std::array<bool, screen_height> changed{};
    for (int y = 0; y < screen_height; ++y) {
        const Rgb* const row = &picture[y * screen_width];
        changed[y] = !std::equal(row, row + screen_width, &picture_[y * screen_width]);
        if (!changed[y]) continue;
        std::copy_n(row, screen_width, &picture_[y * screen_width]);
        std::ranges::transform(columns_, &widened_[y * width()], [row](const Source& source) {
            return mix(row[source.first], row[source.second], source.second_share);
        });
    }

    Rows redone{0, 0};
    // The first loop must be finished by now, as a row may blend with the widened row below it.
    for (int y = 0; y < height(); ++y) {
        const Source& source = rows_[y];
        if (!changed[source.first] && !changed[source.second]) continue;
        const Rgb* const upper = &widened_[source.first * width()];
        std::transform(
            upper, upper + width(), &widened_[source.second * width()], &enlarged_[y * width()],
            [&source](Rgb first, Rgb second) { return mix(first, second, source.second_share); });
        if (redone.count == 0) redone.first = y;
        // The result is one span, unchanged rows between included: changes at 10 and 20 give first
        // 10 and count 11.
        redone.count = y + 1 - redone.first;
    }
    return redone;
}

}  // namespace platform::host
