#pragma once

#include <span>
#include <string>
#include <string_view>

#include "windows/window_record.h"

namespace windows {

/// By character codes; equal items keep their order.
enum class SortOrder { Descending = -1, Unsorted, Ascending };

inline constexpr int nothing_chosen = -1;

/// Lets the user choose an item with the cursor keys or by typing its first letters. Gives its
/// number in `items`, counted from 1, or nothing_chosen after Esc. The screen and the colours are
/// put back afterwards. Error 5 without an item, or without a row to show one in.
int browse_list(std::span<const std::string> items, SortOrder sort, WindowRecord window,
                std::string_view title, bool scroll_bar, Attribute highlight);

}  // namespace windows
