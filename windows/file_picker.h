#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"
#include "windows/dir_entry.h"
#include "windows/window_record.h"

namespace windows {

struct PickedFile {
    /// Name, point and extension, without the pattern's directory. Empty when nothing matches, and
    /// after Esc.
    std::string name;
    /// The record as given, with `bottom` raised where the entries did not fill the window.
    WindowRecord window;
    /// What to open: by then a short form in `name` may stand for another file.
    platform::RealFile file{};
};

/// Lets the user choose among the first 2000 entries that match the pattern and the attribute mask
/// (see platform::find_first_entry). It needs the text mode. The name is read back from the chosen
/// line, so `fields` must have the name and the extension, and the separator be one character.
PickedFile pick_file(WindowRecord window, std::string_view title, bool scroll_bar,
                     std::string_view pattern, int attribute_mask, int fields,
                     std::string_view separator, Attribute highlight);

}  // namespace windows
