/*
 * Makes up the keys that MonkeyHost feeds to a program. When the queue of typed keys is empty, a
 * random roll picks the next entry, and the program then takes it key by key. Two counters decide
 * when it stops: the keys taken so far, and the break checks since the last key.
 */
#include "tests/faults/monkey_host.h"

#include "tests/support/keystrokes.h"

namespace test_support {
namespace {

using namespace platform;

const std::vector<std::string> ordinary_numbers = {"1",  "2",   "3",   "5",  "12", "30",
                                                   "90", "400", ".02", ".5", ".8"};

const std::vector<std::string> extreme_numbers = {
    "0", "-0", "-1", ".999", "99.9", "130", "179.9999", "500", "1000", "32767", "32768", "16777217",
    "1000000000", "4294967296", "1E-7", "1E-38", "1E-45", "1E20", "3.4E38", "-3.4E38", "1E39",
    "1E9999", "&HFFFFFFFFFF",
    // The same without an exponent, for the fields that take digits only.
    std::string(20, '9'), '3' + std::string(38, '0'), std::string(120, '9'),
    '.' + std::string(44, '0') + '1'};

const std::vector<Key> editing_keys = {
    keys::left,      keys::right,     keys::home,          keys::end,       keys::page_up,
    keys::page_down, keys::insert,    keys::del,           keys::tab,       keys::shift_tab,
    keys::backspace, keys::ctrl_left, keys::ctrl_right,    keys::ctrl_home, keys::ctrl_end,
    keys::ctrl_y,    keys::ctrl_t,    keys::ctrl_backspace};

}  // namespace

MonkeyHost::MonkeyHost(std::uint32_t seed, long key_limit, std::vector<std::string> phrases,
                       long patience)
    : random_(seed), key_limit_(key_limit), phrases_(std::move(phrases)), patience_(patience) {}

std::optional<Key> MonkeyHost::take_key() {
    // With no key to return, the program comes to wait_for_key, which presses the break key and so
    // ends the run.
    if (keys_taken_ == key_limit_) return std::nullopt;
    // Refills the queue just when it is empty, so a phrase is typed in full unless the key limit
    // cuts it off.
    if (keys_left() == 0) type(next_keys());
    ++keys_taken_;
    checks_since_key_ = 0;
    return ScriptedHost::take_key();
}

bool MonkeyHost::break_requested() const {
    // Counts before it compares: with a patience of 3000, the 3001st check in a row without a key
    // asks for the break. The counter is mutable because this method is const.
    ++checks_since_key_;
    return lost_patience() || ScriptedHost::break_requested();
}

// The limits are running totals of 100, so 22 in 100 rolls give an ordinary number, 18 an extreme
// one and 18 a phrase. The list of phrases must not be empty, since its size is a divisor.
std::string MonkeyHost::next_keys() {
    const auto one_of = [this](const auto& choices) { return choices[random_() % choices.size()]; };
    const auto roll = random_() % 100;
    if (roll < 22) return one_of(ordinary_numbers) + enter;
    if (roll < 40) return one_of(extreme_numbers) + enter;
    if (roll < 50) return enter;
    if (roll < 65) return times(1 + static_cast<int>(random_() % 4), roll < 58 ? up : down) + enter;
    if (roll < 83) return one_of(phrases_);
    if (roll < 90) return one_of(editing_keys).text();
    if (roll < 94) return function_key(1 + static_cast<int>(random_() % 10));
    if (roll < 95) return escape;
    // Any character but the slashes, which would let a file name leave the test's directory.
    const auto character = static_cast<char>(1 + random_() % 255);
    // The character runs from 1 to 255, so a zero byte is never typed. A slash turns into a dot.
    return {character == '/' || character == '\\' ? '.' : character};
}

}  // namespace test_support
