#pragma once

#include <string_view>

#include "platform/host/key.h"
#include "windows/window_record.h"

namespace windows {

enum class ListKeyClass {
    Other,
    Up,
    Down,
    PageUp,
    PageDown,
    Escape,
    Enter,
    Home,
    End,
    Printable,
    Backspace,
};

struct ListKey {
    ListKeyClass key_class;
    platform::Key key;
    bool searching;  ///< the search is still running
};

/// Waits for a key. An extended key ends a running search and takes its text off the frame.
ListKey read_list_key(const WindowRecord& window, bool searching, std::string_view search_text);

}  // namespace windows
