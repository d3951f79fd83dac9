/*
 * Translates SDL events into the program's keys along two paths. Key-down events yield commands,
 * found by symbol and modifiers, while printable characters are taken from text events, so a plain
 * letter's key-down gives nothing and is not counted twice. Break detection is a separate test on
 * the same event: Ctrl-C passes it and also yields key code 3.
 */
#include "platform/host/sdl/window_keys.h"

#include <optional>

#include "platform/host/charset.h"

namespace platform::host {
namespace {

using namespace keys;

struct Binding {
    SDL_Keycode symbol;
    SDL_Keycode keypad_symbol;  ///< while Num Lock is off
    Key key;
    // Rows without a fourth value send the plain key with Ctrl held too.
    Key with_ctrl = key;
};

constexpr Binding bindings[] = {
    {SDLK_UP, SDLK_KP_8, up},
    {SDLK_DOWN, SDLK_KP_2, down},
    {SDLK_LEFT, SDLK_KP_4, left, ctrl_left},
    {SDLK_RIGHT, SDLK_KP_6, right, ctrl_right},
    {SDLK_HOME, SDLK_KP_7, home, ctrl_home},
    {SDLK_END, SDLK_KP_1, end, ctrl_end},
    {SDLK_PAGEUP, SDLK_KP_9, page_up},
    {SDLK_PAGEDOWN, SDLK_KP_3, page_down},
    {SDLK_INSERT, SDLK_KP_0, insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, del},
    {SDLK_BACKSPACE, SDLK_KP_BACKSPACE, backspace, ctrl_backspace},
};

/// Ctrl with Alt is how some keyboards type their third character.
bool holds_ctrl(const SDL_Keysym& pressed) {
    return (pressed.mod & KMOD_CTRL) != 0 && (pressed.mod & KMOD_ALT) == 0;
}

/// Keys that type no text; those that do come as text events, in the user's own layout.
std::optional<Key> command_key(const SDL_Keysym& pressed) {
    const SDL_Keycode symbol = pressed.sym;
    if (symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER) return enter;
    if (symbol == SDLK_ESCAPE) return escape;
    if (symbol == SDLK_TAB) return (pressed.mod & KMOD_SHIFT) != 0 ? shift_tab : tab;
    if (symbol >= SDLK_F1 && symbol <= SDLK_F10) return function_key(symbol - SDLK_F1 + 1);
    // Ctrl-A to Ctrl-Z become codes 1 to 26; without Ctrl a letter ends at nullopt below and comes
    // as text.
    if (symbol >= SDLK_a && symbol <= SDLK_z && holds_ctrl(pressed))
        return Key{static_cast<std::uint8_t>(symbol - SDLK_a + 1)};
    // Num Lock or Shift turns this off, so that the keypad's digits are left to the text events.
    const bool keypad_moves = (pressed.mod & (KMOD_NUM | KMOD_SHIFT)) == 0;
    for (const Binding& binding : bindings)
        if (symbol == binding.symbol || (keypad_moves && symbol == binding.keypad_symbol))
            return holds_ctrl(pressed) ? binding.with_ctrl : binding.key;
    return std::nullopt;
}

}  // namespace

bool is_break(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return event.type == SDL_QUIT;
    const SDL_Keysym& pressed = event.key.keysym;
    return holds_ctrl(pressed) &&
           (pressed.sym == SDLK_c || pressed.sym == SDLK_PAUSE || pressed.sym == SDLK_CANCEL);
}

std::vector<Key> keys_of(const SDL_Event& event) {
    std::vector<Key> result;
    if (event.type == SDL_KEYDOWN) {
        if (const std::optional<Key> key = command_key(event.key.keysym)) result.push_back(*key);
    } else if (event.type == SDL_TEXTINPUT) {
        std::string_view text = event.text.text;
        // One event can carry several characters. The loop ends when none can be taken from what
        // remains, and a character that has no code is skipped.
        for (auto next = first_utf8_character(text); next.length > 0;
             next = first_utf8_character(text)) {
            if (const auto code = typed_character(next.unicode)) result.push_back({*code});
            text.remove_prefix(next.length);
        }
    }
    return result;
}

}  // namespace platform::host
