#pragma once

#include <string_view>

#include "kit/screen_settings.h"

/// The two small menus that follow a result. Esc in either throws Restart.
namespace kit {

enum class ExitChoice { MainMenu = 1, SubMenu, MoreCalculations };

/// Asks where to go next, in a box at the lower right that is removed afterwards.
ExitChoice choose_exit_menu(ScreenMode mode);

enum class Choice { First = 1, Second };

/// Offers two texts on two rows, the second by default. They stay on the screen, and the bright
/// colours stay in force whatever the mode.
Choice choose_one_of_two(int row, int column, std::string_view first, std::string_view second,
                         ScreenMode mode);

}  // namespace kit
