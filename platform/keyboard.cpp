/*
 * Reads keys for the program, singly or as an edited line echoed on the screen. A key taken from
 * the host to see whether one is waiting is held in the machine until poll_key hands it over, so
 * looking does not lose it. Waiting and line input go through the same path, which checks for a
 * break each time.
 */
#include "platform/keyboard.h"

#include <algorithm>
#include <utility>

#include "platform/console.h"
#include "platform/machine.h"
#include "platform/print_line.h"

namespace platform {
namespace {

constexpr std::size_t longest_typed_line = 255;

void erase_last_character(std::string& line) {
    if (line.empty()) return;
    line.pop_back();
    const Position cursor = machine().screen().cursor;
    // At column 1 the character was echoed at the end of the row above.
    const Position echo = cursor.column > 1 ? Position{cursor.row, cursor.column - 1}
                                            : Position{cursor.row - 1, line_width};
    print_at(echo, " ");
    move_cursor(echo.row, echo.column);
}

}  // namespace

bool key_waiting() {
    Machine& running = machine();
    running.check_break();
    if (!running.peeked_key) running.peeked_key = running.host.take_key();
    return running.peeked_key.has_value();
}

std::optional<Key> poll_key() {
    if (!key_waiting()) return std::nullopt;
    return std::exchange(machine().peeked_key, std::nullopt);
}

Key await_key() {
    while (true) {
        if (const std::optional<Key> key = poll_key()) return *key;
        machine().present();
        machine().host.wait_for_key();
    }
}

std::string read_typed_line(std::string_view prompt, bool question_mark, bool line_end) {
    print_text(prompt);
    if (question_mark) print_text("? ");
    const bool cursor_was_visible = machine().screen().cursor_look.visible;
    show_cursor(true);

    std::string line;
    for (Key key = await_key(); key != keys::enter; key = await_key()) {
        if (key == keys::backspace || key == keys::left) {
            erase_last_character(line);
        } else if (key == keys::escape) {
            while (!line.empty())
                erase_last_character(line);
        } else if (line.size() < longest_typed_line) {
            // An extended key becomes a single NUL, so each key adds one byte and each erasure
            // takes one back.
            line += key.extended ? '\0' : static_cast<char>(key.code);
            print_text({&line.back(), 1});
        }
    }

    show_cursor(cursor_was_visible);
    if (line_end) end_print_line();
    return line;
}

// A quoted item runs to the next quote and may hold commas: "A,B",C gives A,B. An unquoted one
// ends at the comma and keeps its trailing spaces. Without a closing mark the rest of the line is
// taken.
std::string first_text_item(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    return std::string(line.substr(0, line.find(quoted ? '"' : ',')));
}

}  // namespace platform
