/*
 * Keeps the key queue, the clock and the break flag that wait_for_key and sleep work with. Both
 * call handle_events, which a derived class supplies, in short naps and look at the flag between
 * them. The flag belongs to the process, since a signal handler has no object to write to; once
 * set, it stays set until another LiveHost is constructed.
 */
#include "platform/host/live_host.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace platform::host {
namespace {

/// A signal that comes just before a sleep, or that a library sleeps through, waits this long.
constexpr std::chrono::milliseconds longest_nap{40};

std::atomic<bool> break_flag = false;

}  // namespace

LiveHost::LiveHost()
    : break_signals_(on_break_signals([](int) { request_break(); })),
      // A write that fails must say so to its caller, not kill the program.
      ignored_signals_({SIGPIPE, SIGXFSZ}, SIG_IGN) {
    break_flag = false;
}

void LiveHost::poll_events() {
    handle_events({});
}

std::optional<Key> LiveHost::take_key() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void LiveHost::wait_for_key() {
    while (keys_.empty() && !break_requested()) {
        // Keys already queued end the loop first, so the end of input breaks only a wait that
        // would find none.
        if (input_has_ended())
            request_break();
        else
            handle_events(longest_nap);
    }
}

bool LiveHost::break_requested() const {
    return break_flag;
}

void LiveHost::request_break() {
    break_flag = true;
}

SignalScope LiveHost::on_break_signals(void (*handler)(int)) {
    return {{SIGINT, SIGTERM, SIGHUP}, handler};
}

Seconds LiveHost::now() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

LocalTime LiveHost::local_time() const {
    std::timespec time{};
    std::timespec_get(&time, TIME_UTC);
    std::tm local{};
    ::localtime_r(&time.tv_sec, &local);
    const int whole_seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            Seconds(whole_seconds) + std::chrono::nanoseconds(time.tv_nsec)};
}

void LiveHost::sleep(Seconds length) {
    // The end is fixed beforehand, so time spent on events does not lengthen the sleep. Rounding
    // up keeps a last fraction of a millisecond from becoming a patience of 0, which would spin.
    const Seconds end = now() + length;
    for (Seconds left = length; left.count() > 0 && !break_requested(); left = end - now())
        handle_events(std::min(std::chrono::ceil<std::chrono::milliseconds>(left), longest_nap));
}

}  // namespace platform::host
