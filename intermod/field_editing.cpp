/*
 * Holds the steps that editing a form field is built from: printing its label, placing the cursor,
 * filtering typed characters and sounding a refusal. It keeps no state; the caller carries the
 * field's start and the place within it.
 */
#include "intermod/field_editing.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/print_line.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace intermod {

using namespace platform;

Position print_field_label(const FormFieldRecord& record, std::string_view label) {
    windows::set_colours_from(record.label_attr);
    show_cursor(false);
    print_at(record.row, record.col, label);
    // The cell right after the label: a label of 5 letters at column 10 gives column 15.
    return {record.row, record.col + static_cast<int>(label.size())};
}

void show_field_cursor(Position start, int place, bool insert) {
    // Behind a field that reaches the edge of the screen there is no cell to rest on.
    move_cursor(start.row, std::min(start.column + place, line_width));
    // Insert mode shows a tall block, overwriting a low line.
    set_cursor_shape(insert ? 0 : 13, 14);
    show_cursor(true);
}

std::optional<char> accepted_character(FieldType type, char typed) {
    // Raised before the test, so a small letter is accepted wherever its capital is allowed. An
    // empty list allows every character.
    const char character = type == FieldType::Capitals ? upper_case(typed) : typed;
    const std::string allowed = allowed_chars(type);
    if (allowed.empty() || allowed.find(character) != std::string::npos) return character;
    return std::nullopt;
}

void beep_refusal() {
    play_tone(400, 1);
}

}  // namespace intermod
