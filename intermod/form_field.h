#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/key.h"
#include "windows/attributes.h"

/// What the form and its two editors share: the field record, character classes and key lists.
namespace intermod {

/// What a field takes. The codes 1 to 10 also mark the slots of a template.
enum class FieldType : std::uint8_t {
    ShownOnly = 0,
    Digits = 1,
    Decimal = 2,
    SignedDigits = 3,
    SignedDecimal = 4,
    Letters = 5,
    Capitals = 6,  ///< letters, turned to upper case
    Alphanumeric = 7,
    AnyCharacter = 8,
    Template = 9,
    YesNo = 10,
    StopMarker = 254,  ///< the form ends on reaching it
    LabelOnly = 255,
};

/// Whether the first character typed keeps or replaces the text, and how far the cursor goes: it
/// stays inside the entry area, may rest behind it, or leaves the field there as Enter does.
enum class FieldMode : std::uint8_t {
    ShownOnly = 0,
    ReplaceStayInside = 1,
    KeepStayInside = 2,
    ReplaceRestBehind = 3,
    KeepRestBehind = 4,
    ReplaceLeaveAtEnd = 5,
    KeepLeaveAtEnd = 6,
};

enum class CursorGroup { StayInside, RestBehind, LeaveAtEnd };

constexpr bool first_character_replaces(FieldMode mode) {
    return static_cast<int>(mode) % 2 == 1;
}

constexpr CursorGroup cursor_group(FieldMode mode) {
    return static_cast<CursorGroup>((static_cast<int>(mode) - 1) / 2);
}

inline constexpr std::int16_t echo_text = -1;
inline constexpr std::int16_t echo_nothing = 0;

struct FormFieldRecord {
    std::uint8_t row;
    std::uint8_t col;    ///< of the label; the entry area follows it
    std::uint8_t width;  ///< of a text field's entry area, and of the longest text it keeps
    FieldType type;
    FieldMode mode;
    std::int16_t echo = echo_text;  ///< or echo_nothing, or the code shown for every character
    bool auto_exit = false;         ///< leaving the field changed ends the form
    windows::Attribute label_attr;
    windows::Attribute display_attr;
    windows::Attribute edit_attr;
    bool changed = false;
};

/// What an editor gives back.
struct FieldEdit {
    platform::Key key;  ///< that ended the edit; Enter when the field ended it
    std::string value;
    bool changed = false;
};

/// An empty text allows every character.
std::string allowed_chars(FieldType type);

/// The place, from 1, of a key in key texts that are run together; 0 when it is not there. Only the
/// first occurrence of an ordinary key's character counts, so list those before the extended keys.
int key_in_list(platform::Key key, std::string_view list);

}  // namespace intermod
