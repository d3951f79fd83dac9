#pragma once

#include <csignal>
#include <utility>
#include <vector>

namespace platform::host {

/// Handles some signals for as long as it exists. The handler interrupts a sleep.
class SignalScope {
public:
    SignalScope(const std::vector<int>& signals, void (*handler)(int), int flags = 0);
    ~SignalScope();
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace platform::host
