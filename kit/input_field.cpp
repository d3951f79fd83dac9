/*
 * Edits one line of text by redrawing its visible tail and a '_' marker before each key. The whole
 * text is kept even when only its end fits in the row.
 */
#include "kit/input_field.h"

#include <algorithm>

#include "kit/read_key.h"
#include "platform/console.h"
#include "platform/print_line.h"

namespace kit {

using namespace platform;

FieldEntry input_field(int row, int column, std::string_view prompt) {
    constexpr std::size_t longest_entry = 99;
    print_at(row, column, std::string(prompt) + ' ');
    const Position start = cursor_position();
    // cursor_position never reports a column beyond line_width, so this cannot go below zero. With
    // a line width of 80 and a start at column 70, ten characters fit and the marker takes column
    // 80.
    const std::size_t room = line_width - start.column;  // the marker needs a column too

    std::string text;
    while (true) {
        const std::size_t shown = std::min(text.size(), room);
        const Position marker{start.row, start.column + static_cast<int>(shown)};
        print_at(start, text.substr(text.size() - shown) + '_');
        move_cursor(marker.row, marker.column);

        const int key = read_key();
        if (key == keys::enter.code || key == keys::escape.code)
            return {text.empty() ? std::string{static_cast<char>(key)} : text, key};
        if (key == keys::backspace.code) {
            // The shorter text is redrawn with its marker one column further left, so the old
            // marker has to be blanked here.
            print_at(marker, " ");
            if (!text.empty()) text.pop_back();
        } else if (text.size() < longest_entry) {
            text += static_cast<char>(key);
        }
    }
}

}  // namespace kit
