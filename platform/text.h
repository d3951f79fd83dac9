#pragma once

#include <string>
#include <string_view>

namespace platform {

/// a to z, and the accented letters of code page 437 that have a capital.
char upper_case(char character);
std::string upper_case(std::string_view text);

/// That many blanks; none for a count below 1.
std::string blanks(int count);

/// The text cut to the width, or filled up to it with blanks.
std::string fit_to_width(std::string_view text, int width);

}  // namespace platform
