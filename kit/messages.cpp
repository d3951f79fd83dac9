/*
 * Shows complaints with a beep and then erases them by printing blanks over the same place.
 * flash_message erases after a fixed time and complain_until_key after a key. Both block until the
 * text is gone, so callers can ask again at once.
 */
#include "kit/messages.h"

#include <algorithm>

#include "kit/read_key.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/sound.h"

namespace kit {

using namespace platform;

void flash_message(const Message& message) {
    if (message.beep_first) beep();
    print_at(message.row, message.column, message.text);
    if (!message.beep_first) beep();
    wait_seconds(message.seconds);
    print_blanks(message.row, message.column, message.blanks);
}

void flash_message(std::string_view text) {
    // The blank count defaults to the length of the text, so a text of 20 characters is erased by
    // 20 blanks.
    flash_message({22, 5, text});
}

bool require(bool condition, const Message& otherwise) {
    if (!condition) flash_message(otherwise);
    return condition;
}

int complain_until_key(std::initializer_list<ComplaintLine> lines, std::size_t lines_before_beep) {
    const auto print = [](const ComplaintLine& line) {
        print_at(line.row, line.column, line.text);
    };
    // The limit keeps the default, the largest size_t, inside the list, so the beep then follows
    // every line. With three lines and a value of 1, the beep comes between the first and the
    // second.
    const auto* const after_beep = lines.begin() + std::min(lines_before_beep, lines.size());
    std::for_each(lines.begin(), after_beep, print);
    beep();
    std::for_each(after_beep, lines.end(), print);

    const int key = read_key();
    for (const ComplaintLine& line : lines)
        print_blanks(line.row, line.column, line.blanks);
    return key;
}

}  // namespace kit
