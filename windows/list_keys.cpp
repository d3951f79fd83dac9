/*
 * Waits for a key and sorts it into the classes that the list browser acts on. class_of tries the
 * command keys first and then the printable range. read_list_key also says whether a running
 * search goes on. When an extended key ends one, it clears the text on the frame but leaves the
 * caller to empty its own string.
 */
#include "windows/list_keys.h"

#include "platform/keyboard.h"
#include "windows/list_view.h"

namespace windows {
namespace {

using namespace platform;

constexpr struct {
    Key key;
    ListKeyClass key_class;
} command_keys[] = {
    {keys::up, ListKeyClass::Up},
    {keys::down, ListKeyClass::Down},
    {keys::page_up, ListKeyClass::PageUp},
    {keys::page_down, ListKeyClass::PageDown},
    {keys::home, ListKeyClass::Home},
    {keys::end, ListKeyClass::End},
    {keys::escape, ListKeyClass::Escape},
    {keys::enter, ListKeyClass::Enter},
    {keys::backspace, ListKeyClass::Backspace},
};

ListKeyClass class_of(Key key) {
    for (const auto& command : command_keys)
        if (command.key == key) return command.key_class;
    // An extended key may share its code with a letter, so the flag is tested as well. The range
    // runs from blank to tilde.
    const bool printable = !key.extended && key.code >= ' ' && key.code <= '~';
    return printable ? ListKeyClass::Printable : ListKeyClass::Other;
}

}  // namespace

ListKey read_list_key(const WindowRecord& window, bool searching, std::string_view search_text) {
    const Key key = await_key();
    if (searching && key.extended) clear_search_text(window, static_cast<int>(search_text.size()));
    return {class_of(key), key, searching && !key.extended};
}

}  // namespace windows
