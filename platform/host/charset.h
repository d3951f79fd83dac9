#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The suite's texts are bytes in code page 437; the outside world speaks UTF-8.
namespace platform::host {

/// The glyph of a byte. Control codes have glyphs too, so the result is always safe to show.
char32_t unicode_of(std::uint8_t character);

/// The byte that typing this character gives. Never a control code.
std::optional<std::uint8_t> typed_character(char32_t unicode);

void append_utf8(std::string& text, char32_t unicode);

/// Every byte of the text as its glyph, in UTF-8.
std::string to_utf8(std::string_view text);

struct Utf8Character {
    std::size_t length;  ///< 0 when the bytes end inside the character
    char32_t unicode;    ///< U+FFFD for bytes that are not UTF-8
};

Utf8Character first_utf8_character(std::string_view bytes);

/// Each byte that is not UTF-8 gives a value of its own beyond Unicode, so texts that differ never
/// give the same characters.
std::u32string characters_of(std::string_view utf8);

/// The text in code page 437; none if it has a character that cannot be typed.
std::optional<std::string> from_utf8(std::string_view utf8);

}  // namespace platform::host
