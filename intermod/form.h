#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intermod/form_field.h"

namespace intermod {

struct FormField {
    FormFieldRecord record;
    std::string label;
    std::string value{};
    std::string mask{};  ///< the template, for a field of that type
};

/// Given in place of a key when a changed auto-exit field was left.
inline constexpr platform::Key auto_exit_key{254};
/// Given in place of a key at a stop marker, and by a form that has nothing to edit.
inline constexpr platform::Key stop_key{255};

struct FormEdit {
    platform::Key key;
    std::vector<FormField> fields;
    int current;  ///< the field at which the form ended
    bool insert;
    bool form_changed;  ///< a field was left with its changed mark
};

/// Edits the fields, which count from 1, until a key of `exit_keys`. Enter, Tab and Down lead to
/// the next field and Up and Shift-Tab to the previous one, round the ends. Drawing every field
/// first also clears their changed marks.
FormEdit edit_form(std::vector<FormField> fields, int current, std::string_view exit_keys,
                   bool draw_first, bool insert);

}  // namespace intermod
