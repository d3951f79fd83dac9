/*
 * Holds the character list of each field type and finds a key's place in a run-together list of
 * key texts.
 */
#include "intermod/form_field.h"

namespace intermod {

std::string allowed_chars(FieldType type) {
    std::string digits = "0123456789";
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz ";
    switch (type) {
        case FieldType::Digits: return digits;
        case FieldType::Decimal: return digits + ".";
        case FieldType::SignedDigits: return digits + "-";
        case FieldType::SignedDecimal: return digits + ".-";
        case FieldType::Letters:
        // Capitals shares this list, so lower-case letters are allowed as well; nothing is
        // converted here.
        case FieldType::Capitals: return letters;
        case FieldType::Alphanumeric: return digits + letters + ".-";
        case FieldType::YesNo: return "YyNn";
        default: return {};
    }
}

int key_in_list(platform::Key key, std::string_view list) {
    const std::size_t index = list.find(key.text());
    if (index == std::string_view::npos) return 0;
    // An ordinary key must not match part of an extended key's text, which is a zero character and
    // a code. In the list "\r\t\0H" a typed H is found at index 3, behind the zero, and gives 0.
    const bool half_of_extended_key =
        !key.extended && (key.code == 0 || (index > 0 && list[index - 1] == '\0'));
    return half_of_extended_key ? 0 : static_cast<int>(index) + 1;
}

}  // namespace intermod
