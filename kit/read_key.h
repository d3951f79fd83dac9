#pragma once

#include "platform/host/key.h"

namespace kit {

/// Waits for a key and gives its character code, or the scan code of an extended key: compare it
/// with platform::keys::up.code and the like. A typed "H" and Up cannot be told apart.
int read_key();

/// Esc abandons the calculation: throws Restart when this is its code.
void restart_on_escape(int key);

}  // namespace kit
