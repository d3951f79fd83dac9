/*
 * Runs a form as a series of visits to single fields. Each visit edits one field, stores its text
 * and changed mark in the form, and yields a key that either moves on to a neighbour or ends the
 * form. The optional first drawing goes through the same editors, in shown-only mode. The insert
 * state is carried from visit to visit.
 */
#include "intermod/form.h"

#include <algorithm>
#include <utility>

#include "intermod/mask_field.h"
#include "intermod/text_field.h"

namespace intermod {
namespace {

using namespace platform;

std::string navigation_keys() {
    // Enter and Tab stand in front of the extended keys, the order that key_in_list asks for.
    return keys::enter.text() + keys::tab.text() + keys::up.text() + keys::down.text() +
           keys::shift_tab.text();
}

/// +1 or -1, or 0 for a key that ends the form.
int direction_of(Key key) {
    if (key == keys::enter || key == keys::tab || key == keys::down) return +1;
    // auto_exit_key and stop_key also give 0, which is how they end the form.
    return key == keys::up || key == keys::shift_tab ? -1 : 0;
}

bool is_passed_over(const FormField& field) {
    return field.record.type == FieldType::ShownOnly || field.record.type == FieldType::LabelOnly;
}

/// Whether a visit takes a key or ends the form. Without such a field it would circle for ever.
bool halts_the_form(const FormField& field) {
    if (field.record.type == FieldType::StopMarker) return true;
    if (is_passed_over(field) || field.record.mode == FieldMode::ShownOnly) return false;
    return field.record.type != FieldType::Template || last_mask_slot(field.mask) > 0;
}

// Ends only if some field is not passed over; edit_form makes sure of that before its loop.
int neighbour(const std::vector<FormField>& fields, int current, int direction) {
    const int count = static_cast<int>(fields.size());
    int index = current - 1;
    do {
        // Adding count keeps the remainder from going negative: from field 1 of 5, going back
        // gives (0 - 1 + 5) % 5 = 4, which is field 5.
        index = (index + direction + count) % count;
    } while (is_passed_over(fields[index]));
    return index + 1;
}

TextFieldEdit edit_field(const FormField& field, std::string_view exit_keys, bool insert) {
    if (field.record.type != FieldType::Template)
        return edit_text_field(field.record, field.label, field.value, exit_keys, 0, insert);
    // The mask editor has no insert state, so the caller's is handed back unchanged.
    return {edit_mask_field(field.record, field.label, field.mask, field.value, exit_keys), 0,
            insert};
}

// Takes a copy, so that the shown-only mode does not stick to the form's own field.
void show_field(FormField field) {
    field.record.mode = FieldMode::ShownOnly;
    edit_field(field, {}, false);
}

/// Edits the current field and gives the key on which the form acts.
Key visit_current(FormEdit& form, std::string_view exit_keys) {
    FormField& field = form.fields.at(form.current - 1);
    if (field.record.type == FieldType::StopMarker) return stop_key;

    const TextFieldEdit edit = edit_field(field, exit_keys, form.insert);
    form.insert = edit.insert;
    field.value = edit.value;
    // The mark is only ever added to here, so a field that was changed on an earlier visit still
    // counts as changed.
    field.record.changed |= edit.changed;
    form.form_changed |= field.record.changed;
    return field.record.changed && field.record.auto_exit ? auto_exit_key : edit.key;
}

}  // namespace

FormEdit edit_form(std::vector<FormField> fields, int current, std::string_view exit_keys,
                   bool draw_first, bool insert) {
    FormEdit form{stop_key, std::move(fields), current, insert, false};
    if (draw_first) {
        for (FormField& field : form.fields) {
            show_field(field);
            field.record.changed = false;
        }
    }
    // An empty list also returns here, before visit_current looks up a field.
    if (std::ranges::none_of(form.fields, halts_the_form)) return form;

    const std::string leaving_keys = navigation_keys().append(exit_keys);
    while (true) {
        form.key = visit_current(form, leaving_keys);
        const int direction = direction_of(form.key);
        if (direction == 0) return form;
        form.current = neighbour(form.fields, form.current, direction);
    }
}

}  // namespace intermod
