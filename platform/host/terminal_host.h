/*
 * Runs the host on a terminal: bytes read from one descriptor are buffered and decoded into keys,
 * and painted frames are written to the other.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/host/live_host.h"
#include "platform/host/terminal_mode.h"
#include "platform/host/terminal_painter.h"

namespace platform::host {

/// The screen in a UTF-8 terminal, reached through two file descriptors.
class TerminalHost final : public LiveHost {
public:
    TerminalHost(int input, int output);

    void show(const Frame& frame) override;
    void sound(double hertz, Seconds length) override;

private:
    void handle_events(std::chrono::milliseconds patience) override;
    bool input_has_ended() const override;

    /// Whether there was any.
    bool read_input(std::chrono::milliseconds patience);
    void decode_input();
    void send(std::string_view bytes) const;

    int input_;
    int output_;
    TerminalMode mode_;
    TerminalPainter painter_;
    Frame frame_;
    // Bytes read but not yet decoded, possibly the start of a sequence whose rest is still to
    // come.
    std::string undecoded_;
    Seconds last_input_{};
    bool input_closed_ = false;
};

}  // namespace platform::host
