#pragma once

#include <optional>
#include <string_view>

#include "intermod/form_field.h"
#include "platform/geometry.h"

/// The steps that text fields and template fields have in common.
namespace intermod {

/// Hides the cursor, prints the label and gives the start of the entry area.
platform::Position print_field_label(const FormFieldRecord& record, std::string_view label);

/// Shows the cursor at a place of the entry area: a block in insert mode, else an underline.
void show_field_cursor(platform::Position start, int place, bool insert);

/// The character as a field of this type stores it; none when it is refused.
std::optional<char> accepted_character(FieldType type, char typed);

void beep_refusal();

}  // namespace intermod
