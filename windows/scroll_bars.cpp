#include "windows/scroll_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/console.h"
#include "windows/runs.h"

namespace windows {
namespace {

constexpr unsigned char track_character = 177;
constexpr unsigned char thumb_character = 219;

/// The cell, from `start` to `end`, that stands for item `current`.
int thumb_place(int start, int end, int current, int total) {
    if (total == 0) return start;
    // An item that ends exactly on the edge of a cell belongs to that cell, not to the next.
    constexpr float edge_allowance = 0.05f;
    const double length = end - start + 1;
    const double cells = std::floor(length * current / total - edge_allowance);
    return start + static_cast<int>(std::max(0.0, std::min(cells, length - 1)));
}

}  // namespace

void draw_vertical_scroll_bar(int column, int top, int bottom, int /*first*/, int /*last*/,
                              int current, int total, bool /*flag*/, Attribute track,
                              Attribute thumb) {
    const Attribute previous = platform::current_attribute();
    set_colours_from(track);
    print_down(column, top, bottom, track_character);
    set_colours_from(thumb);
    print_cell(thumb_place(top, bottom, current, total), column, thumb_character);
    set_colours_from(previous);
}

void draw_horizontal_scroll_bar(int row, int left, int right, int /*first*/, int /*last*/,
                                int current, int total, bool /*flag*/, Attribute track,
                                Attribute thumb) {
    const Attribute previous = platform::current_attribute();
    set_colours_from(track);
    print_across(row, left, right, track_character);
    set_colours_from(thumb);
    print_cell(row, thumb_place(left, right, current, total), thumb_character);
    set_colours_from(previous);
}

}  // namespace windows
