#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/host/host.h"
#include "tests/support/screenshot.h"

namespace test_support {

struct Tone {
    double hertz;
    double seconds;
};

struct Pause {
    double seconds;
    Screenshot screen;
};

/// A host for tests: keys come from a list, and a sleep only moves the clock. When the keys have
/// run out, a wait for one ends the program as the break key does.
class ScriptedHost : public platform::host::Host {
public:
    /// Adds key texts to the list; see keystrokes.h.
    void type(std::string_view key_texts);
    std::size_t keys_left() const { return keys_.size(); }
    void press_break() { break_requested_ = true; }

    /// The last frame shown.
    Screenshot screen() const { return Screenshot(frame_); }
    /// Whether the text was on the screen during one of the pauses, as a passing message is.
    testing::AssertionResult flashed(int row, int column, std::string_view text) const;
    testing::AssertionResult flashed(std::string_view text) const;

    /// The clock starts at noon on 7 March 2001; a test may set or move it.
    platform::host::LocalTime start{2001, 3, 7, std::chrono::hours(12)};
    platform::host::Seconds elapsed{};

    std::vector<Tone> tones;
    /// Every wait on the clock, beeps included, unless on_pause is set: that sees them instead.
    std::vector<Pause> pauses;
    std::function<void(const Pause&)> on_pause;
    /// Called when the program waits and no key is left; it may type more.
    std::function<void()> on_idle;

    void show(const platform::host::Frame& frame) override { frame_ = frame; }
    void poll_events() override {}
    std::optional<platform::Key> take_key() override;
    void wait_for_key() override;
    bool break_requested() const override { return break_requested_; }
    platform::host::Seconds now() const override { return elapsed; }
    platform::host::LocalTime local_time() const override;
    void sleep(platform::host::Seconds length) override;
    void sound(double hertz, platform::host::Seconds length) override;

private:
    testing::AssertionResult any_pause(
        const std::function<testing::AssertionResult(const Screenshot&)>& check) const;

    std::deque<platform::Key> keys_;
    platform::host::Frame frame_;
    bool break_requested_ = false;
};

}  // namespace test_support
