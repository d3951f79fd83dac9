/*
 * Reduces a key press to one number, and turns Esc into an exception that leaves every nested menu
 * or prompt.
 */
#include "kit/read_key.h"

#include "platform/errors.h"
#include "platform/keyboard.h"

namespace kit {

int read_key() {
    return platform::await_key().code;
}

void restart_on_escape(int key) {
    if (key == platform::keys::escape.code) throw platform::Restart{};
}

}  // namespace kit
