#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/host/frame.h"
#include "platform/host/key.h"

namespace platform::host {

using Seconds = std::chrono::duration<double>;

struct LocalTime {
    int year;
    int month;
    int day;
    Seconds since_midnight;
};

/// Where the machine meets the outside world.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual void show(const Frame& frame) = 0;

    /// Takes in whatever has happened since the last call, without waiting.
    virtual void poll_events() = 0;
    /// The oldest key not yet taken. Never waits.
    virtual std::optional<Key> take_key() = 0;
    /// Sleeps until there is a key or a break. The end of input counts as a break here.
    virtual void wait_for_key() = 0;
    virtual bool break_requested() const = 0;

    /// A clock that never goes back; its zero has no meaning.
    virtual Seconds now() const = 0;
    virtual LocalTime local_time() const = 0;
    /// A break ends the sleep early.
    virtual void sleep(Seconds length) = 0;

    /// Replaces any tone that is playing and returns at once.
    virtual void sound(double hertz, Seconds length) = 0;
};

/// A window where there is a real display, else the terminal.
std::unique_ptr<Host> open_host();

}  // namespace platform::host
