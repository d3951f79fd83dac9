#pragma once

#include <SDL.h>

#include <optional>

#include "platform/host/host.h"

namespace platform::host {

/// Square-wave tones; silent where there is no sound device. SDL_Quit closes it.
class Speaker {
public:
    void play(double hertz, Seconds length);

private:
    std::optional<SDL_AudioDeviceID> device_;  ///< opened by the first tone; 0 if that failed
};

}  // namespace platform::host
