#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/choosers.h"

/// The flow that the calculators have in common.
namespace kit {

/// Runs the pass again and again; Esc, however deep in it, starts the next one. Only the end of
/// the program or an error leads out.
[[noreturn]] void repeat_from_restart_point(const std::function<void()>& pass);

/// Runs the calculation, and again for each MORE CALCULATIONS; gives the answer that ended it.
ExitChoice repeat_calculation(ScreenMode mode, const std::function<void()>& calculation);

inline constexpr std::string_view result_too_large = "THE RESULT IS TOO LARGE";

/// The result in its picture, or result_too_large when 32 bits cannot hold it.
std::string result_line(std::string_view picture, double result);

}  // namespace kit
