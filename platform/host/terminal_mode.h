#pragma once

#include "platform/host/signals.h"

namespace platform::host {

/// Holds the terminal in raw mode on its alternate screen, and gives it back on every way out,
/// a crash included. There is one at a time.
class TerminalMode {
public:
    TerminalMode(int input, int output);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    /// Acts on Ctrl-Z: gives the terminal back, and returns when the program is continued.
    void stop_if_asked();
    /// Takes the terminal again after a stop. True when it must be painted afresh, as it also must
    /// after a change of size.
    bool resume_if_disturbed();

private:
    SignalScope fatal_signals_;
    SignalScope job_signals_;
};

}  // namespace platform::host
