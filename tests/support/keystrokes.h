/*
 * Turns the platform's keys into strings that tests can join with typed text and hand on in one
 * piece. The constants are inline, so the files that include them share one copy.
 */
#pragma once

#include <string>

#include "platform/host/key.h"

/// Key texts, to be joined with what is typed: `down + enter + "230" + enter`.
namespace test_support {

inline const std::string enter = platform::keys::enter.text();
inline const std::string escape = platform::keys::escape.text();
inline const std::string backspace = platform::keys::backspace.text();
inline const std::string tab = platform::keys::tab.text();
inline const std::string up = platform::keys::up.text();
inline const std::string down = platform::keys::down.text();
inline const std::string left = platform::keys::left.text();
inline const std::string right = platform::keys::right.text();

inline std::string function_key(int number) {
    return platform::keys::function_key(number).text();
}

// A count of zero or less gives an empty string; times(3, down) gives the text of down three times
// over.
inline std::string times(int count, const std::string& keys) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += keys;
    return all;
}

}  // namespace test_support
