#pragma once

#include <SDL.h>

#include <vector>

#include "platform/host/key.h"

namespace platform::host {

/// Ctrl-Break, Ctrl-C or the closing of the window.
bool is_break(const SDL_Event& event);

/// The key presses that an event stands for; most stand for none.
std::vector<Key> keys_of(const SDL_Event& event);

}  // namespace platform::host
