/*
 * Installs one handler for a list of signals and puts the earlier actions back on destruction.
 */
#include "platform/host/signals.h"

namespace platform::host {

SignalScope::SignalScope(const std::vector<int>& signals, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    for (const int signal : signals) {
        struct sigaction previous {};
        ::sigaction(signal, &action, &previous);
        // Keeps the whole action, flags and mask included, for the destructor to reinstate.
        previous_.emplace_back(signal, previous);
    }
}

SignalScope::~SignalScope() {
    for (const auto& [signal, previous] : previous_)
        ::sigaction(signal, &previous, nullptr);
}

}  // namespace platform::host
