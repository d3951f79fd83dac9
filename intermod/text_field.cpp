/*
 * Edits one line of text within a fixed width. edit_text_field prints the label and draws the
 * value, and for an editable field runs the TextEditor loop: take a key, change the text or the
 * cursor, redraw, then limit the cursor as the mode demands. Key actions return false when nothing
 * needs redrawing. The final cursor and insert state go back to the caller along with the text.
 */
#include "intermod/text_field.h"

#include <algorithm>

#include "intermod/field_editing.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text.h"

namespace intermod {
namespace {

using namespace platform;

class TextEditor {
public:
    // The members depend on their order of declaration: work_ is made from the shortened value_,
    // and length() reads work_ to clamp the cursor. With width 5, "abcdefg" and cursor 9 give
    // "abcde" and 5.
    TextEditor(const FormFieldRecord& record, Position start, std::string_view value, int cursor,
               bool insert)
        : record_(record),
          start_(start),
          value_(value.substr(0, record.width)),
          work_(value_),
          cursor_(std::clamp(cursor, 0, length())),
          insert_(insert) {}

    void draw() {
        // With echo_nothing and insert off, type() can append to a full text; this cuts it back to
        // the width.
        work_.resize(std::min<int>(length(), record_.width));
        // The cursor must not show how much was typed. This is why type() appends in this case
        // instead of writing at the cursor.
        if (record_.echo == echo_nothing) cursor_ = 0;
        show_cursor(false);
        print_at(start_, fit_to_width(echoed(), record_.width));
    }

    TextFieldEdit edit(std::string_view exit_keys) {
        const Key key = work_until(exit_keys);
        windows::set_colours_from(record_.display_attr);
        show_cursor(false);
        const bool masked = record_.echo != echo_text && record_.echo != echo_nothing;
        // A masked echo is not padded, so the places behind it keep what draw() printed there.
        print_at(start_, masked ? echoed() : fit_to_width(echoed(), record_.width));
        return {{key, work_, changed_}, cursor_, insert_};
    }

private:
    int length() const { return static_cast<int>(work_.size()); }
    bool is_full() const { return length() >= record_.width; }

    std::string echoed() const {
        if (record_.echo == echo_text) return work_;
        return std::string(work_.size(),
                           record_.echo == echo_nothing ? ' ' : static_cast<char>(record_.echo));
    }

    Key work_until(std::string_view exit_keys) {
        const CursorGroup group = cursor_group(record_.mode);
        show_field_cursor(start_, cursor_, insert_);
        while (true) {
            const Key key = await_key();
            if (key_in_list(key, exit_keys) != 0) return key;
            const bool acted = key.extended ? apply_extended(key) : apply_ordinary(key);
            // Cleared after the action, because type() still reads it. Any key that does not leave
            // the field clears it, even a refused one.
            first_key_ = false;
            if (!acted) continue;

            draw();
            // Has to follow draw(), which puts the cursor back to 0 for echo_nothing, so such a
            // field does not end by being filled.
            if (group == CursorGroup::LeaveAtEnd && cursor_ == record_.width) return keys::enter;
            // With width 5, StayInside allows places 0 to 4, so the cursor steps back onto the
            // fifth character once that is typed; other modes allow 5. The max below covers a
            // width of 0.
            const int furthest = record_.width - (group == CursorGroup::StayInside ? 1 : 0);
            cursor_ = std::min(cursor_, std::max(furthest, 0));
            show_field_cursor(start_, cursor_, insert_);
        }
    }

    // Each action gives whether it did anything that has to be drawn.

    bool apply_extended(Key key) {
        const bool at_start = cursor_ == 0;
        const bool at_end = cursor_ == length();
        switch (key.code) {
            case keys::left.code: return at_start ? refuse() : move_to(cursor_ - 1);
            case keys::right.code: return at_end ? refuse() : move_to(cursor_ + 1);
            case keys::ctrl_left.code: return at_start ? refuse() : move_to(previous_word());
            case keys::ctrl_right.code: return at_end ? refuse() : move_to(next_word());
            case keys::home.code: return move_to(0);
            case keys::end.code: return move_to(end_place());
            case keys::del.code: return erase(cursor_, cursor_ + 1);
            case keys::ctrl_home.code: return erase(0, cursor_);
            case keys::ctrl_end.code: return erase(cursor_, length());
            case keys::insert.code: insert_ = !insert_; return true;
            default: return false;
        }
    }

    bool apply_ordinary(Key key) {
        switch (key.code) {
            case keys::backspace.code: return cursor_ == 0 ? refuse() : erase(cursor_ - 1, cursor_);
            case keys::ctrl_t.code: return erase(cursor_, next_word());
            case keys::ctrl_y.code: return erase(0, length());
            case keys::ctrl_backspace.code: return restore();
            default: return type(static_cast<char>(key.code));
        }
    }

    static bool refuse() {
        beep_refusal();
        return false;
    }

    bool move_to(int place) {
        cursor_ = place;
        return true;
    }

    // string::erase stops at the end of the text, so Del behind the last character removes
    // nothing, though the field still counts as changed.
    bool erase(int from, int to) {
        work_.erase(from, to - from);
        changed_ = true;
        return move_to(from);
    }

    bool restore() {
        work_ = value_;
        changed_ = false;
        return move_to(0);
    }

    bool type(char typed) {
        if (first_key_ && first_character_replaces(record_.mode)) {
            work_.clear();
            cursor_ = 0;
        }
        const std::optional<char> character = accepted_character(record_.type, typed);
        // Overwriting inside a full field is allowed because the length stays the same: "abc" in
        // width 3 with the cursor on 1 takes an "x" as "axc", but refuses it in insert mode.
        const bool lengthens = insert_ || cursor_ == length();
        if (!character || (lengthens && is_full())) return refuse();

        if (record_.echo == echo_nothing)
            work_ += *character;
        else
            work_.replace(cursor_, lengthens ? 0 : 1, 1, *character);
        changed_ = true;
        return move_to(cursor_ + 1);
    }

    // Needs a cursor above 0, which Ctrl+Left checks. The character just before the cursor is left
    // out of the search, so that a cursor at the start of a word goes on to the word before: in
    // "ab cd", 5 leads to 3 and 3 to 0.
    int previous_word() const {
        const std::size_t blank = std::string_view(work_).substr(0, cursor_ - 1).rfind(' ');
        return blank == std::string::npos ? 0 : static_cast<int>(blank) + 1;
    }

    // Gives the place behind the next blank, so Ctrl+T removes that blank with the word: "ab cd"
    // at 0 becomes "cd".
    int next_word() const {
        const std::size_t blank = work_.find(' ', cursor_);
        return blank == std::string::npos ? length() : static_cast<int>(blank) + 1;
    }

    /// In most modes End stops on the last character of a full field.
    int end_place() const {
        const bool always_behind = record_.mode == FieldMode::KeepStayInside ||
                                   record_.mode == FieldMode::ReplaceRestBehind;
        // Five characters in width 5 give 4, or 5 in the two modes above.
        return always_behind || !is_full() ? length() : std::max(length() - 1, 0);
    }

    const FormFieldRecord& record_;
    const Position start_;
    const std::string_view value_;
    std::string work_;
    int cursor_;
    bool insert_;
    bool changed_ = false;
    bool first_key_ = true;
};

}  // namespace

TextFieldEdit edit_text_field(const FormFieldRecord& record, std::string_view label,
                              std::string_view value, std::string_view exit_keys, int cursor,
                              bool insert) {
    // Holds the value uncut and the cursor unclamped, so a field that is only shown gives back
    // what it was given.
    TextFieldEdit untouched{{keys::enter, std::string(value)}, cursor, insert};
    const Position start = print_field_label(record, label);
    if (record.type == FieldType::LabelOnly) return untouched;

    const bool shown_only =
        record.mode == FieldMode::ShownOnly || record.type == FieldType::ShownOnly;
    windows::set_colours_from(shown_only ? record.display_attr : record.edit_attr);
    TextEditor editor(record, start, value, cursor, insert);
    editor.draw();
    if (shown_only) return untouched;
    return editor.edit(exit_keys);
}

}  // namespace intermod
