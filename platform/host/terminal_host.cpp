#include "platform/host/terminal_host.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/host/key_decoder.h"

namespace platform::host {
namespace {

/// Of a file or a pipe, which may never end, keys beyond these stay unread until the program has
/// caught up. A terminal is always read: the system sees its Ctrl-C only behind all earlier keys.
constexpr std::size_t most_keys_waiting = 4096;
/// How long a flood of keys may keep the program from its work.
constexpr Seconds longest_reading{0.05};

TerminalPainter painter_for(int output) {
    winsize size{};
    if (::ioctl(output, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return {screen_rows, screen_columns};
    return {size.ws_row, size.ws_col};
}

}  // namespace

TerminalHost::TerminalHost(int input, int output)
    : input_(input), output_(output), mode_(input, output), painter_(painter_for(output)) {}

void TerminalHost::show(const Frame& frame) {
    frame_ = frame;
    send(painter_.paint(frame_));
}

void TerminalHost::sound(double /*hertz*/, Seconds length) {
    if (length.count() > 0) send("\a");
}

void TerminalHost::handle_events(std::chrono::milliseconds patience) {
    bool more = read_input(patience);
    decode_input();
    for (const Seconds end = now() + longest_reading; more && now() < end;) {
        more = read_input({});
        decode_input();
    }

    mode_.stop_if_asked();
    // A job that is killed while it is stopped wakes in the background, and must end there.
    if (!break_requested() && mode_.resume_if_disturbed()) {
        painter_ = painter_for(output_);
        send(painter_.paint(frame_));
    }
}

bool TerminalHost::input_has_ended() const {
    return input_closed_ && undecoded_.empty();
}

bool TerminalHost::read_input(std::chrono::milliseconds patience) {
    const bool full = keys_waiting() >= most_keys_waiting && ::isatty(input_) == 0;
    if (full) last_input_ = now();  // the rest of a sequence may be among the unread bytes
    pollfd request{.fd = input_closed_ || full ? -1 : input_, .events = POLLIN};
    if (::poll(&request, 1, static_cast<int>(patience.count())) <= 0) return false;

    std::array<char, 1024> bytes{};
    const ssize_t count = ::read(input_, bytes.data(), bytes.size());
    if (count > 0) {
        undecoded_.append(bytes.data(), count);
        last_input_ = now();
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        input_closed_ = true;
    }
    return count > 0;
}

void TerminalHost::decode_input() {
    const Seconds quiet = now() - last_input_;
    while (true) {
        const DecodedKey decoded = decode_key(undecoded_, quiet);
        if (decoded.length == 0) return;
        undecoded_.erase(0, decoded.length);
        if (decoded.key) add_key(*decoded.key);
        if (decoded.is_break) request_break();
    }
}

void TerminalHost::send(std::string_view bytes) const {
    while (!bytes.empty() && !break_requested()) {
        const ssize_t count = ::write(output_, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno == EAGAIN) {
            pollfd request{.fd = output_, .events = POLLOUT};
            ::poll(&request, 1, -1);
        } else if (errno != EINTR) {
            request_break();  // the terminal has gone
        }
    }
}

}  // namespace platform::host
