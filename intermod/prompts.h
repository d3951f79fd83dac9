#pragma once

#include <string>
#include <string_view>

/// Questions that are asked at the cursor and answered with a line.
namespace intermod {

inline constexpr std::string_view number_too_large = "the number is too large";

double prompt_for_number(std::string_view prompt);
std::string prompt_for_text(std::string_view prompt);

/// Only "N" and "n" decline; anything else agrees, an empty text too.
bool is_no(std::string_view answer);

}  // namespace intermod
