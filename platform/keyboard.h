#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/key.h"

namespace platform {

/// Whether a key is waiting; it stays waiting.
bool key_waiting();

/// The next key, if one is waiting. Never waits.
std::optional<Key> poll_key();

/// The next key, sleeping until there is one. Use this instead of a loop around poll_key.
Key await_key();

/// Prints the prompt, and "? " if asked, and reads a line of up to 255 characters with echo.
/// Backspace and Left take one character back, Esc all of them.
std::string read_typed_line(std::string_view prompt, bool question_mark = true,
                            bool line_end = true);

/// The first comma-separated item of a typed line, without its quotes or leading blanks.
std::string first_text_item(std::string_view line);

}  // namespace platform
