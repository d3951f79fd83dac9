#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/frame.h"

namespace platform::host {

/// Remembers what a terminal of one size shows, and words the changes to it.
class TerminalPainter {
public:
    TerminalPainter(int rows, int columns);

    /// The bytes that turn the last frame into this one; the first call clears the terminal.
    /// A terminal smaller than the screen gets the part that holds the cursor.
    std::string paint(const Frame& frame);

private:
    /// Colours are numbers of the terminal's colour cube, which no theme changes.
    struct Style {
        int foreground;
        int background;
        bool blinks;

        bool operator==(const Style&) const = default;
    };
    struct ShownCell {
        char32_t glyph;
        Style style;

        bool operator==(const ShownCell&) const = default;
    };

    void put(std::string& bytes, int index, const ShownCell& cell);

    int rows_;
    int columns_;
    std::vector<ShownCell> shown_;
    std::string cursor_bytes_;
    std::optional<Style> style_;
    int next_index_ = -1;  ///< the cell that a character would go to without a move
};

}  // namespace platform::host
