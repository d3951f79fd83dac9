#pragma once

#include <string>
#include <string_view>

#include "intermod/form_field.h"

/// Template fields. In a template, or mask, the codes 1 to 10 are slots that take the characters of
/// that field type, and every other character stays fixed. The text lines up with it place by
/// place.
namespace intermod {

/// The place, from 1, of the last slot; 0 when there is none.
int last_mask_slot(std::string_view mask);

/// Prints the entry area from that column in the current colours. Gives the work text back, an
/// empty one filled: "0" in the numeric slots and a blank in the others.
std::string draw_mask_field(const FormFieldRecord& record, int start, std::string_view mask,
                            std::string work);

/// Shows a field and edits it until a key of `exit_keys`, always overwriting. It is only shown when
/// its mode says so or the template has no slot.
FieldEdit edit_mask_field(const FormFieldRecord& record, std::string_view label,
                          std::string_view mask, std::string_view value,
                          std::string_view exit_keys);

}  // namespace intermod
