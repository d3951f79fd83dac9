#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::host {

/// Handles some signals for as long as it exists. The handler interrupts a sleep.
class SignalScope {
public:
    SignalScope(std::initializer_list<int> signals, void (*handler)(int), int flags = 0);
    ~SignalScope();
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace platform::host
