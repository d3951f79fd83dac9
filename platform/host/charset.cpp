/*
 * Translates between the bytes of the texts and Unicode, through one table used in both
 * directions, and between Unicode and UTF-8. to_utf8 looks each byte up and encodes it. The way
 * back goes through characters_of, which decodes with first_utf8_character and encodes again to
 * check the result, and then through typed_character.
 */
#include "platform/host/charset.h"

#include <bit>

namespace platform::host {
namespace {

constexpr std::u32string_view code_page =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(code_page.size() == 256);

constexpr char32_t replacement = 0xFFFD;

}  // namespace

char32_t unicode_of(std::uint8_t character) {
    return code_page[character];
}

std::optional<std::uint8_t> typed_character(char32_t unicode) {
    // The search starts at the space, which skips the glyphs of control codes: é gives 130, but ♥,
    // which stands at 3, gives none.
    const std::size_t code = code_page.find(unicode, ' ');
    if (code == std::u32string_view::npos || code == 127) return std::nullopt;
    return static_cast<std::uint8_t>(code);
}

void append_utf8(std::string& text, char32_t unicode) {
    if (unicode < 0x80) {
        text += static_cast<char>(unicode);
        return;
    }
    const int following = unicode < 0x800 ? 1 : unicode < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, whose marker bits come from the shift. For é, U+00E9, following
    // is 1: 0xC0 | 3 gives 0xC3, then 0x80 | 0x29 gives 0xA9.
    text += static_cast<char>(0xFF80 >> following | unicode >> (6 * following));
    for (int left = following - 1; left >= 0; --left)
        text += static_cast<char>(0x80 | (unicode >> (6 * left) & 0x3F));
}

std::string to_utf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char character : text)
        append_utf8(result, unicode_of(character));
    return result;
}

Utf8Character first_utf8_character(std::string_view bytes) {
    if (bytes.empty()) return {0, replacement};
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {1, lead};
    if (length == 1 || length > 4) return {1, replacement};

    char32_t unicode = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) return {0, replacement};
        // The byte that does not fit is not used up, as it may begin the next character.
        if ((bytes[i] & 0xC0) != 0x80) return {i, replacement};
        unicode = unicode << 6 | (bytes[i] & 0x3F);
    }
    return {length, unicode < 0x80 ? replacement : unicode};
}

std::u32string characters_of(std::string_view utf8) {
    constexpr char32_t beyond_unicode = 0x110000;
    std::u32string characters;
    while (!utf8.empty()) {
        const char32_t unicode = first_utf8_character(utf8).unicode;
        std::string proper_form;
        append_utf8(proper_form, unicode);
        // An overlong or damaged character encodes back to other bytes and fails here, while a
        // real U+FFFD passes. The bound is needed because values from 0x110000 up would encode
        // back unchanged.
        const bool valid = unicode < beyond_unicode && utf8.starts_with(proper_form);
        characters += valid ? unicode : beyond_unicode + static_cast<std::uint8_t>(utf8[0]);
        utf8.remove_prefix(valid ? proper_form.size() : 1);
    }
    return characters;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string text;
    for (const char32_t unicode : characters_of(utf8)) {
        const std::optional<std::uint8_t> character = typed_character(unicode);
        if (!character) return std::nullopt;
        text += static_cast<char>(*character);
    }
    return text;
}

}  // namespace platform::host
