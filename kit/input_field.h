#pragma once

#include <string>
#include <string_view>

namespace kit {

struct FieldEntry {
    std::string text;  ///< when nothing was typed, the one character of the key
    int key;           ///< the code of Enter or Esc
};

/// A one-line editor behind a prompt: Backspace takes a character back, Enter and Esc end it, and
/// any other key adds the character of its code. It takes up to 99 characters, and shows the last
/// of them when the row is too short for all. Most callers want ask.h.
FieldEntry input_field(int row, int column, std::string_view prompt);

}  // namespace kit
