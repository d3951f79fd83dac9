#pragma once

#include <deque>

#include "platform/host/host.h"
#include "platform/host/signals.h"

namespace platform::host {

/// What the terminal and the window share: the real clock, typed-ahead keys and the break signals.
class LiveHost : public Host {
public:
    LiveHost();

    void poll_events() final;
    std::optional<Key> take_key() final;
    void wait_for_key() final;
    bool break_requested() const final;
    Seconds now() const final;
    LocalTime local_time() const final;
    void sleep(Seconds length) final;

protected:
    /// Handles the events that are waiting, sleeping for at most that long if there are none.
    virtual void handle_events(std::chrono::milliseconds patience) = 0;
    virtual bool input_has_ended() const { return false; }

    void add_key(Key key) { keys_.push_back(key); }
    std::size_t keys_waiting() const { return keys_.size(); }
    static void request_break();
    /// Lets a handler take the signals that count as the break key.
    static SignalScope on_break_signals(void (*handler)(int));

private:
    std::deque<Key> keys_;
    SignalScope break_signals_;
    SignalScope ignored_signals_;
};

}  // namespace platform::host
