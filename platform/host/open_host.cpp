/*
 * Tries the window first, where the build has one, and falls back to a terminal on standard input
 * and output.
 */
#include <unistd.h>

#include "platform/host/host.h"
#include "platform/host/terminal_host.h"
#ifdef PLANNER_HAS_WINDOW
#include "platform/host/sdl/window_host.h"
#endif

namespace platform::host {

std::unique_ptr<Host> open_host() {
#ifdef PLANNER_HAS_WINDOW
    if (std::unique_ptr<Host> window = open_window_host()) return window;
#endif
    return std::make_unique<TerminalHost>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace platform::host
