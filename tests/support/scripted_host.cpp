/*
 * Stands in for keyboard, clock, screen and sound, so that a program runs without real time or
 * devices. Typed texts become keys in a queue. A sleep moves elapsed forward and records the
 * screen of that moment, and the flashed checks later look through those pauses. A wait with no
 * keys left turns to on_idle first and ends in a break if that types nothing.
 */
#include "tests/support/scripted_host.h"

#include <cmath>

namespace test_support {

using namespace platform;

void ScriptedHost::type(std::string_view key_texts) {
    for (std::size_t i = 0; i < key_texts.size(); ++i) {
        // A zero byte marks an extended key and the next byte is its code: 0 then 72 becomes key
        // 72 with extended set. A zero at the very end makes at() throw.
        const bool extended = key_texts[i] == '\0';
        if (extended) ++i;
        keys_.push_back({static_cast<std::uint8_t>(key_texts.at(i)), extended});
    }
}

testing::AssertionResult ScriptedHost::flashed(int row, int column, std::string_view text) const {
    return any_pause([&](const Screenshot& shown) { return shown.shows(row, column, text); });
}

testing::AssertionResult ScriptedHost::flashed(std::string_view text) const {
    return any_pause([&](const Screenshot& shown) { return shown.shows(text); });
}

testing::AssertionResult ScriptedHost::any_pause(
    const std::function<testing::AssertionResult(const Screenshot&)>& check) const {
    // This message stands only if there are no pauses; otherwise a failure shows the last pause
    // checked.
    testing::AssertionResult result = testing::AssertionFailure() << "there was no pause";
    for (const Pause& pause : pauses) {
        result = check(pause.screen);
        if (result) break;
    }
    return result;
}

std::optional<Key> ScriptedHost::take_key() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void ScriptedHost::wait_for_key() {
    if (keys_.empty() && on_idle) on_idle();
    // The queue is looked at again because on_idle may have filled it.
    if (keys_.empty()) press_break();
}

host::LocalTime ScriptedHost::local_time() const {
    constexpr double seconds_per_day = 86400;
    host::LocalTime time = start;
    // Past midnight the time wraps but the date stays that of start: noon plus 50000 s is 93200 s,
    // which gives 6800.
    time.since_midnight =
        host::Seconds(std::fmod((start.since_midnight + elapsed).count(), seconds_per_day));
    return time;
}

void ScriptedHost::sleep(host::Seconds length) {
    elapsed += length;
    Pause pause{length.count(), screen()};
    if (on_pause)
        on_pause(pause);
    else
        pauses.push_back(std::move(pause));
}

void ScriptedHost::sound(double hertz, host::Seconds length) {
    tones.push_back({hertz, length.count()});
}

}  // namespace test_support
