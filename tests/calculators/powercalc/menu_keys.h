#pragma once

#include <string>

#include "tests/support/keystrokes.h"

/// The keys that work powercalc's menus and fields.
namespace powercalc_keys {

using namespace test_support;

/// Chooses an item of a menu that opens on its last one.
inline std::string item(int number) {
    return times(number, down) + enter;
}

inline std::string entry(const std::string& text) {
    return text + enter;
}

inline const std::string toggle_gauge = item(1);
inline const std::string cable_selection = item(2);
inline const std::string resistance_calculator = item(3);
inline const std::string ac_calculator = item(4);
inline const std::string dc_calculator = item(5);

inline const std::string first_choice = up + enter;
inline const std::string second_choice = enter;

inline const std::string main_menu = item(1);
inline const std::string sub_menu = item(2);
inline const std::string more = enter;

/// The largest power of ten that 32 bits hold. The fields refuse an exponent.
inline const std::string huge = "1" + std::string(38, '0');

}  // namespace powercalc_keys
