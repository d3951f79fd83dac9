/*
 * Feeds terminal bytes to the key decoder and checks which keys come out and how many bytes are
 * used up. The decoder gets the pending bytes and the time since the last one arrived; it answers
 * with a length, zero for "wait for more", and a key unless the bytes mean none. The time decides
 * whether an unfinished sequence is still awaited or given up.
 */
#include "platform/host/key_decoder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace platform;
using namespace platform::host;
using namespace platform::keys;
using Keys = std::vector<Key>;

constexpr Seconds at_once{0};
constexpr Seconds long_after{1};

/// Removes from the bytes all that can be decoded.
Keys decode_all(std::string& bytes, Seconds quiet) {
    // What can't be decoded yet stays in the caller's string, so a test can append more bytes and
    // call again.
    Keys result;
    for (DecodedKey next = decode_key(bytes, quiet); next.length > 0;
         next = decode_key(bytes, quiet)) {
        EXPECT_LE(next.length, bytes.size());
        if (next.key) result.push_back(*next.key);
        bytes.erase(0, next.length);
    }
    return result;
}

TEST(KeyDecoder, KnowsEachDialectHoweverTheBytesAreSplit) {
    const struct {
        const char* terminal;
        std::string bytes;
        Keys keys;
    } cases[] = {
        {"xterm",
         "\033[A\033OB\033[H\033OP\033[21~\033[1;5D\033[Z",
         {up, down, home, function_key(1), function_key(10), ctrl_left, shift_tab}},
        {"tmux", "\033[1~\033[4~\033[1;5F\033[5~\033[3~", {home, end, ctrl_end, page_up, del}},
        {"rxvt", "\033[7~\033[8^\033Oc\033[12~", {home, ctrl_end, ctrl_right, function_key(2)}},
        {"Linux console", "\033[[A\033[[E\033\t", {function_key(1), function_key(5), shift_tab}},
        {"Alt", "\0331\0330\033\177", {function_key(1), function_key(10), ctrl_backspace}},
        {"plain",
         "a\177\b\n\r\031é",
         {Key{'a'}, backspace, backspace, enter, enter, ctrl_y, Key{130}}},
    };
    for (const auto& c : cases) {
        std::string whole = c.bytes;
        EXPECT_EQ(decode_all(whole, at_once), c.keys) << c.terminal;

        Keys one_by_one;
        std::string pending;
        // Each byte arrives alone with no time passed, so a lone ESC must wait instead of becoming
        // the Escape key.
        for (const char byte : c.bytes)
            for (const Key key : decode_all(pending += byte, at_once))
                one_by_one.push_back(key);
        EXPECT_EQ(one_by_one, c.keys) << c.terminal;
    }
}

TEST(KeyDecoder, EscIsAKeyOnlyWhenNothingFollowsIt) {
    std::string bytes = "\033";
    EXPECT_EQ(decode_all(bytes, at_once), Keys{});
    // The first ESC is still in the string, hence two keys.
    EXPECT_EQ(decode_all(bytes += "\033", long_after), (Keys{escape, escape}));
}

TEST(KeyDecoder, SwallowsUnknownSequencesWhole) {
    // Only the z may come out; a sequence cut too early would leak its tail as typed letters. The
    // note has place 13 in code page 437 but must not act as Enter.
    for (const char* unknown :
         {"\033[24~", "\033[1;2A", "\033[<0;3;4M", "\033[3$", "\033\033[A", "\033x", "\033é",
          "\033]11;rgb:0/0/0\a", "\033P1$r0m\033\\", "€", "♪", "\xFF"}) {
        std::string bytes = std::string(unknown) + "z";
        EXPECT_EQ(decode_all(bytes, long_after), Keys{Key{'z'}}) << testing::PrintToString(unknown);
    }
    std::string cut_short = "\033[1;";
    EXPECT_EQ(decode_all(cut_short, long_after), Keys{});
    EXPECT_EQ(cut_short, "");
}

TEST(KeyDecoder, RandomBytesNeverStallIt) {
    // The fixed seed repeats the same bytes in every run, and the likely ones make escape
    // sequences frequent.
    std::mt19937 random(1);
    const std::string_view likely = "\033\033[[O1;5~]\xC3\xE2";
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (auto count = random() % 12; count > 0; --count)
            bytes +=
                random() % 2 == 0 ? likely[random() % likely.size()] : static_cast<char>(random());
        decode_all(bytes, at_once);
        // After a long quiet nothing may be left waiting, not even half a sequence.
        decode_all(bytes, long_after);
        ASSERT_EQ(bytes, "");
    }
}

}  // namespace
