#pragma once

#include <memory>

#include "platform/host/host.h"

namespace platform::host {

/// The screen in a resizable window; null where there is no real display.
std::unique_ptr<Host> open_window_host();

}  // namespace platform::host
