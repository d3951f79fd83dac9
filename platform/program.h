#pragma once

#include <functional>
#include <string>

namespace platform {

namespace host {
class Host;
}

/// Runs a program's main flow in its window or terminal, and gives the exit code for main().
int run_program(const std::function<void()>& main_flow);

struct Outcome {
    int exit_code = 0;     ///< 1 after an unhandled error, else 0
    std::string report{};  ///< for standard error, once the display is restored
};

/// The same on a given host. A Restart that the main flow does not catch ends it normally.
Outcome run_program_on(host::Host& host, const std::function<void()>& main_flow);

[[noreturn]] void end_program();

/// Ends the program if the break key has been pressed, and keeps the display alive. Printing and
/// waiting do this themselves; a long computation calls it every few milliseconds. It costs one
/// reading of the clock.
void check_break();

}  // namespace platform
