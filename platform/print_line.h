#pragma once

#include <cstddef>

/// The layout rules that the screen and the printer share. Columns count from 1; column 81 is a
/// full line whose end has not been made yet.
namespace platform {

inline constexpr int line_width = 80;

/// From this column to the end of the line.
constexpr int columns_from(int column) {
    return line_width - column + 1;
}

/// An item that would pass the edge starts a new line, unless no line could hold it.
constexpr bool needs_new_line(int column, std::size_t length) {
    return length > 0 && length <= line_width && column + length - 1 > line_width;
}

/// The blanks up to the next print zone; 0 in the last zone, where the line ends instead.
constexpr int blanks_to_next_zone(int column) {
    constexpr int zone_width = 14;
    constexpr int last_zone_start = 57;
    return column >= last_zone_start ? 0 : zone_width - (column - 1) % zone_width;
}

}  // namespace platform
