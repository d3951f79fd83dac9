/*
 * Draws and edits a field whose template mixes fixed characters with typed slots. edit_mask_field
 * prints the label, then either just shows the value or gives it to MaskEditor, which loops over
 * drawing, waiting for a key and applying that key to the work text. The work text may be shorter
 * than the template: drawing fills in the rest on the screen only, but an empty text is really
 * replaced by a full-length one.
 */
#include "intermod/mask_field.h"

#include <algorithm>
#include <iterator>

#include "intermod/field_editing.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text.h"

namespace intermod {
namespace {

using namespace platform;

FieldType type_of(char mask_code) {
    return static_cast<FieldType>(mask_code);
}

// Relies on the slot types having consecutive values, with Digits the lowest and YesNo the
// highest.
bool is_slot(char mask_code) {
    return type_of(mask_code) >= FieldType::Digits && type_of(mask_code) <= FieldType::YesNo;
}

// A fixed character stands for itself, so applying this to a whole template gives a text that
// lines up with it.
char empty_state(char mask_code) {
    if (!is_slot(mask_code)) return mask_code;
    return type_of(mask_code) <= FieldType::SignedDecimal ? '0' : ' ';
}

std::string shown_text(std::string_view mask, std::string_view work) {
    std::string shown = fit_to_width(work, static_cast<int>(mask.size()));
    for (std::size_t place = 0; place < mask.size(); ++place)
        if (!is_slot(mask[place])) shown[place] = mask[place];
    return shown;
}

/// The template has at least one slot.
class MaskEditor {
public:
    // first_ counts from 0 but last_mask_slot from 1, so last_ is the place just behind the last
    // slot, or that slot itself for StayInside. With slots at 0, 1, 3 and 4, first_ is 0 and last_
    // is 5, or 4 for StayInside.
    MaskEditor(const FormFieldRecord& record, Position start, std::string_view mask,
               std::string_view value)
        : record_(record),
          start_(start),
          mask_(mask),
          value_(value),
          group_(cursor_group(record.mode)),
          first_(static_cast<int>(std::ranges::find_if(mask, is_slot) - mask.begin())),
          last_(last_mask_slot(mask) - (group_ == CursorGroup::StayInside ? 1 : 0)),
          work_(value),
          cursor_(first_) {}

    FieldEdit edit(std::string_view exit_keys) {
        const Key key = work_until(exit_keys);
        windows::set_colours_from(record_.display_attr);
        show_cursor(false);
        print_at(start_, work_ + blanks(static_cast<int>(std::ssize(mask_) - std::ssize(work_))));
        return {key, work_, changed_};
    }

private:
    void draw() { work_ = draw_mask_field(record_, start_.column, mask_, work_); }

    Key work_until(std::string_view exit_keys) {
        while (true) {
            draw();
            // Tested before waiting, so that stepping past the last slot, by typing or by Right,
            // ends the edit as Enter does.
            if (group_ == CursorGroup::LeaveAtEnd && cursor_ == last_) return keys::enter;
            show_field_cursor(start_, cursor_, false);

            const Key key = await_key();
            if (key_in_list(key, exit_keys) != 0) return key;
            if (key.extended)
                apply_extended(key);
            else
                apply_ordinary(key);
            // After Ctrl+Backspace the next character counts as the first one again and may
            // replace the whole value.
            first_key_ = key == keys::ctrl_backspace;
        }
    }

    void apply_extended(Key key) {
        switch (key.code) {
            case keys::left.code: move_left(); break;
            case keys::right.code: cursor_ == last_ ? beep_refusal() : move_right(); break;
            case keys::home.code: cursor_ = first_; break;
            case keys::end.code:
                // One place back for LeaveAtEnd, since reaching last_ would end the edit at once.
                cursor_ = last_ - (group_ == CursorGroup::LeaveAtEnd ? 1 : 0);
                break;
            case keys::del.code: empty_slot(); break;
            default: break;
        }
    }

    void apply_ordinary(Key key) {
        switch (key.code) {
            case keys::backspace.code:
                move_left();
                empty_slot();
                break;
            case keys::ctrl_y.code:
                start_again({});
                changed_ = true;
                break;
            case keys::ctrl_backspace.code:
                start_again(value_);
                changed_ = false;
                break;
            default: type(static_cast<char>(key.code));
        }
    }

    /// The cursor is on a slot, or else behind the last one.
    bool is_on_slot() const { return cursor_ < std::ssize(mask_) && is_slot(mask_[cursor_]); }

    void move_left() {
        if (cursor_ == first_) return beep_refusal();
        // Steps over fixed characters. It must stop, because the cursor starts behind first_,
        // which is a slot.
        do {
            --cursor_;
        } while (!is_on_slot());
    }

    void move_right() {
        while (cursor_ < last_) {
            ++cursor_;
            if (is_on_slot()) break;
        }
    }

    // An empty text does not stay empty: draw() fills it to the template's length before anything
    // is stored in it.
    void start_again(std::string_view text) {
        work_ = text;
        cursor_ = first_;
        draw();
    }

    // With the text "1" and the cursor on place 3, places 1 to 3 are appended first, and then
    // place 3 is overwritten.
    void store(char character) {
        // A value that is shorter than its template grows by what the screen already shows.
        if (cursor_ >= std::ssize(work_))
            work_ += shown_text(mask_, work_).substr(work_.size(), cursor_ + 1 - work_.size());
        work_[cursor_] = character;
    }

    void empty_slot() {
        if (is_on_slot()) store(empty_state(mask_[cursor_]));
        changed_ = true;
    }

    void type(char typed) {
        if (!is_on_slot()) {
            changed_ = true;
            return beep_refusal();
        }
        const std::optional<char> character = accepted_character(type_of(mask_[cursor_]), typed);
        if (!character) return beep_refusal();

        // The first key finds the cursor on first_, where start_again puts it too, so the
        // character was checked against the right slot. Checking first also keeps the old value
        // when the character is refused.
        if (first_key_ && first_character_replaces(record_.mode)) start_again({});
        store(*character);
        move_right();
        changed_ = true;
    }

    const FormFieldRecord& record_;
    const Position start_;
    const std::string_view mask_;
    // A view of the caller's text, kept for Ctrl+Backspace; it has to outlive the editor, as the
    // template does.
    const std::string_view value_;
    const CursorGroup group_;
    const int first_;
    const int last_;  ///< the furthest place of the cursor
    std::string work_;
    int cursor_;
    bool changed_ = false;
    bool first_key_ = true;
};

}  // namespace

// The distance from the found slot to the reverse end is its place from 1: a last slot at index 4
// of 6 gives 5. Finding none gives a distance of 0.
int last_mask_slot(std::string_view mask) {
    return static_cast<int>(mask.rend() - std::find_if(mask.rbegin(), mask.rend(), is_slot));
}

std::string draw_mask_field(const FormFieldRecord& record, int start, std::string_view mask,
                            std::string work) {
    if (work.empty()) std::ranges::transform(mask, std::back_inserter(work), empty_state);
    show_cursor(false);
    print_at(record.row, start, shown_text(mask, work));
    return work;
}

FieldEdit edit_mask_field(const FormFieldRecord& record, std::string_view label,
                          std::string_view mask, std::string_view value,
                          std::string_view exit_keys) {
    const Position start = print_field_label(record, label);
    // Testing for a slot keeps the editor's precondition; without one, first_ would lie behind the
    // template.
    if (record.mode == FieldMode::ShownOnly || last_mask_slot(mask) == 0) {
        windows::set_colours_from(record.display_attr);
        draw_mask_field(record, start.column, mask, std::string(value));
        return {keys::enter, std::string(value)};
    }
    windows::set_colours_from(record.edit_attr);
    return MaskEditor(record, start, mask, value).edit(exit_keys);
}

}  // namespace intermod
