/*
 * Keeps a pointer to the one live machine, which machine() hands to the free functions, and paces
 * how often the host is served. check_break polls and redraws only once the deadline set by the
 * last present has passed; otherwise it just reads the clock and the break flag.
 */
#include "platform/machine.h"

#include <stdexcept>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr host::Seconds frame_interval{1.0 / 60};

Machine* running = nullptr;

}  // namespace

Machine::Machine(host::Host& outside) : host(outside) {
    // Throwing here leaves the pointer to the first machine in place, because no destructor runs
    // for an object whose constructor threw.
    if (running != nullptr) throw std::logic_error("a machine is already running");
    running = this;
}

Machine::~Machine() {
    running = nullptr;
}

void Machine::present() {
    if (screen_changed_) host.show(screen_.frame());
    screen_changed_ = false;
    next_service_ = host.now() + frame_interval;
}

void Machine::check_break() {
    if (host.now() >= next_service_) {
        host.poll_events();
        present();
    }
    if (host.break_requested()) throw ProgramEnd{};
}

Machine& machine() {
    if (running == nullptr) throw std::logic_error("no machine is running");
    return *running;
}

}  // namespace platform
