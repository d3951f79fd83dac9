#include "kit/messages.h"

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
    flash_message({22, 5, text});
}

bool require(bool condition, const Message& otherwise) {
    if (!condition) flash_message(otherwise);
    return condition;
}

}  // namespace kit
