#pragma once

#include <string_view>

#include "intermod/form_field.h"

namespace intermod {

struct TextFieldEdit : FieldEdit {
    int cursor;
    bool insert;
};

/// Shows a field and, unless its type or mode says that it is only shown, edits it until a key of
/// `exit_keys`. The cursor counts the characters in front of it.
///
/// Beside the usual cursor and deleting keys: Ctrl+Left and Ctrl+Right move by words, Ctrl+T
/// deletes a word, Ctrl+Home and Ctrl+End delete to either end, Ctrl+Y deletes everything, and
/// Ctrl+Backspace brings back the value.
TextFieldEdit edit_text_field(const FormFieldRecord& record, std::string_view label,
                              std::string_view value, std::string_view exit_keys, int cursor,
                              bool insert);

}  // namespace intermod
