#pragma once

#include <functional>
#include <string_view>

#include "kit/ask.h"
#include "kit/screen_settings.h"

/// What the four calculators share.
namespace mathcalc {

/// This program reads no settings file.
inline constexpr kit::ScreenMode screen_mode = kit::full_graphics;

/// Clears the screen first.
void show_calc_title(kit::ScreenMode mode, std::string_view title);

/// Blanks a row from that column on, so that no digit of a longer number stays behind a new one.
void clear_row(int row, int column);

/// A field with the rest of its row blanked before each attempt.
kit::Field cleared_field(int row, int column, std::string_view prompt);

/// kit::ask_number with all the digits that 64 bits hold, for results that magnify the rounding of
/// their entries. The range is still that of 32 bits.
double ask_precise_number(const kit::Field& field, const std::function<bool(double)>& accept = {});

/// Repeats the calculation until SUB MENU; MAIN MENU clears the screen and ends the program.
void run_calculator(const std::function<void()>& calculation);

}  // namespace mathcalc
