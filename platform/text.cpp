/*
 * Changes text byte by byte, one byte being one character of code page 437.
 */
#include "platform/text.h"

#include <algorithm>

namespace platform {

char upper_case(char character) {
    if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
    // The tables pair by position: \x81 stands third here and gives \x9A, third below.
    constexpr std::string_view small = "\x84\x94\x81\x82\xA4\x86\x87";    // ä ö ü é ñ å ç
    constexpr std::string_view capital = "\x8E\x99\x9A\x90\xA5\x8F\x80";  // Ä Ö Ü É Ñ Å Ç
    const std::size_t place = small.find(character);
    return place == std::string_view::npos ? character : capital[place];
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& character : result)
        character = upper_case(character);
    return result;
}

std::string blanks(int count) {
    // The size is unsigned, so a negative count would otherwise become a huge one.
    return std::string(std::max(count, 0), ' ');
}

std::string fit_to_width(std::string_view text, int width) {
    std::string result(text);
    result.resize(std::max(width, 0), ' ');
    return result;
}

}  // namespace platform
