#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::host {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr int cell_count = screen_rows * screen_columns;
inline constexpr int cell_width = 8;
inline constexpr int cell_height = 14;
inline constexpr int screen_width = screen_columns * cell_width;
inline constexpr int screen_height = screen_rows * cell_height;
inline constexpr int pixel_count = screen_width * screen_height;

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 7;

    int foreground() const { return attribute & 15; }
    int background() const { return (attribute >> 4) & 7; }
    bool blinks() const { return (attribute & 128) != 0; }
};

/// What drew a pixel. A terminal has no pixels, so it must know outlines from filled areas.
enum class Stroke : std::uint8_t {
    None = 0,    ///< a fill or a character
    Rule = 16,   ///< a level or upright line, as in a frame
    Curve = 32,  ///< any other line
};

/// A colour in the low four bits and a Stroke above them.
using Pixel = std::uint8_t;

constexpr Pixel make_pixel(int colour, Stroke stroke = Stroke::None) {
    return static_cast<Pixel>(colour | static_cast<int>(stroke));
}
constexpr int colour_of(Pixel pixel) {
    return pixel & 15;
}
constexpr Stroke stroke_of(Pixel pixel) {
    return static_cast<Stroke>(pixel & ~15);
}

/// One screenful. A text page has no pixels. On a graphics page the pixels are the picture and
/// the cells say which characters can still be read in it. Everything here counts from 0.
struct Page {
    std::array<Cell, cell_count> cells{};
    std::vector<Pixel> pixels{};

    bool is_graphics() const { return !pixels.empty(); }
    Cell& cell(int row, int column) { return cells[row * screen_columns + column]; }
    const Cell& cell(int row, int column) const { return cells[row * screen_columns + column]; }
    Pixel& pixel(int x, int y) { return pixels[y * screen_width + x]; }
    const Pixel& pixel(int x, int y) const { return pixels[y * screen_width + x]; }
};

struct Cursor {
    int row = 0;
    int column = 0;
    bool visible = false;
    int first_line = cell_height - 2;
    int last_line = cell_height - 1;
};

/// A colour of the display: red, green and blue, each 0 to 3.
struct Shade {
    int red;
    int green;
    int blue;
};

/// Everything that a host needs to show the screen.
struct Frame {
    Page page{};
    Cursor cursor{};
    int backdrop = 0;  ///< the display code, 0 to 63, in which colour 0 is shown

    Shade shade_of(int colour) const {
        // A display code holds two thirds of blue, green and red in bits 0 to 2, one third in 3
        // to 5.
        constexpr std::array codes{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
        const int code = colour == 0 ? backdrop : codes[colour];
        const auto level = [code](int bit) {
            return (code >> bit & 1) * 2 + (code >> (bit + 3) & 1);
        };
        return {level(2), level(1), level(0)};
    }
};

}  // namespace platform::host
