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

    /// Acts on Ctrl-Z, and tells whether the terminal must be painted afresh because the program
    /// was stopped or the terminal resized.
    bool settle_signals();

private:
    SignalScope crash_signals_;
    SignalScope job_signals_;
};

}  // namespace platform::host
