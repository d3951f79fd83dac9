#pragma once

namespace platform {

/// A text cell: row 1 to 25 from the top, column 1 to 80 from the left.
struct Position {
    int row;
    int column;

    bool operator==(const Position&) const = default;
};

/// A pixel: x to the right, y downward, both from 0.
struct Point {
    int x;
    int y;

    bool operator==(const Point&) const = default;
};

/// A rectangle of pixels, its edges included.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    constexpr Rect inset(int margin) const {
        return {left + margin, top + margin, right - margin, bottom - margin};
    }
};

inline constexpr Rect whole_screen{0, 0, 639, 349};

}  // namespace platform
