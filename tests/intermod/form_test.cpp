/*
 * Tests the form editor at three levels: one text field, one field behind a mask, and the walk
 * through a whole form. A test queues keystrokes on a scripted host, runs an edit function, and
 * then checks the returned value and ending key, often with the screen and the recorded beeps. F10
 * is the key that ends an edit on request, so most key strings close with it. The big tables run
 * their rows one after another on the same host.
 */
#include "intermod/form.h"

#include "intermod/mask_field.h"
#include "intermod/text_field.h"
#include "tests/support/machine_test.h"

namespace {

using namespace intermod;
using namespace test_support;
namespace keys = platform::keys;
using enum FieldMode;

const std::string home = keys::home.text();
const std::string end = keys::end.text();
const std::string del = keys::del.text();
const std::string insert = keys::insert.text();
const std::string word_left = keys::ctrl_left.text();
const std::string word_right = keys::ctrl_right.text();
const std::string delete_all = keys::ctrl_y.text();
const std::string undo = keys::ctrl_backspace.text();
const std::string f10 = function_key(10);

// Column 3 and the width of 8 are fixed, and the tests count on both: a two-character label fills
// columns 3 and 4, so the value takes columns 5 to 12. The colours are for the label, the value at
// rest and the value being edited, in that order.
FormFieldRecord record_of(FieldType type, FieldMode mode, std::uint8_t row = 2) {
    return {row, 3, 8, type, mode, echo_text, false, 0x1F, 0x17, 0x71};
}

TEST(KeyList, TellsOrdinaryKeysFromHalvesOfExtendedOnes) {
    // The list holds three characters, since an extended key takes two: a zero and then its code.
    // The result is a position counted from one, or 0. Neither a plain D nor a lone zero may match
    // inside F10, nor an extended key with code 13 pass for Enter.
    const std::string list = enter + f10;
    EXPECT_EQ(key_in_list(keys::enter, list), 1);
    EXPECT_EQ(key_in_list(keys::function_key(10), list), 2);
    EXPECT_EQ(key_in_list({'D'}, list), 0);
    EXPECT_EQ(key_in_list({0}, list), 0);
    EXPECT_EQ(key_in_list({13, true}, list), 0);
}

class TextField : public MachineTest {
protected:
    TextFieldEdit edit(const FormFieldRecord& record, std::string_view value,
                       const std::string& typed) {
        // The rows of a table share one host, so beeps of an earlier row would be counted again.
        host.tones.clear();
        host.type(typed);
        TextFieldEdit result = edit_text_field(record, "N:", value, f10, 0, true);
        // A key left over would mean that the edit ended too early.
        EXPECT_EQ(host.keys_left(), 0);
        return result;
    }
};

TEST_F(TextField, EditingKeys) {
    // An edit starts in insert mode on the first character, so 9 turns 450 into 9450; the Insert
    // key switches to overtyping. ReplaceRestBehind drops the old value at the first typed
    // character unless the cursor was moved before. In the row with five beeps, Left, Backspace
    // and word-left fail at the start, then Right and word-right at the end, whereas Delete at the
    // end is silent. In KeepStayInside the cursor stays on the last cell, so the ninth digit
    // overwrites the eighth.
    const struct {
        FieldMode mode;
        std::string value, keys, result;
        int cursor;
        std::size_t beeps = 0;
    } cases[] = {
        {ReplaceRestBehind, "450", "46", "46", 2},
        {ReplaceRestBehind, "450", right + "9", "4950", 2},
        {KeepRestBehind, "450", "9", "9450", 1},
        {KeepRestBehind, "450", insert + "9876", "9876", 4},
        {KeepRestBehind, "", escape, escape, 1},
        {KeepRestBehind, "abc", left + backspace + word_left + end + right + word_right, "abc", 3,
         5},
        {KeepRestBehind, "abc", del + end + del + backspace, "b", 1},
        {KeepRestBehind, "ab cd ef", word_right + keys::ctrl_t.text(), "ab ef", 3},
        {KeepRestBehind, "ab cd e", end + word_left + word_left, "ab cd e", 3},
        {KeepRestBehind, "ab cd", word_right + keys::ctrl_home.text(), "cd", 0},
        {KeepRestBehind, "ab cd", right + keys::ctrl_end.text() + home, "a", 0},
        {KeepRestBehind, "abc", right + delete_all + "x", "x", 1},
        {KeepRestBehind, "1234567890", "x", "12345678", 0, 1},
        {ReplaceRestBehind, "12345678", end + insert + "x", "12345678", 8, 1},
        {KeepRestBehind, "12345678", end, "12345678", 7},
        {KeepLeaveAtEnd, "12345678", end, "12345678", 7},
        {KeepStayInside, "", insert + "123456789", "12345679", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        const TextFieldEdit result =
            edit(record_of(FieldType::AnyCharacter, c.mode), c.value, c.keys + f10);
        EXPECT_EQ(result.value, c.result);
        EXPECT_EQ(result.cursor, c.cursor);
        EXPECT_EQ(host.tones.size(), c.beeps);
    }
}

TEST_F(TextField, EachTypeTakesItsOwnCharacters) {
    // All types get the same seven characters. Capitals turns the a into A, while YesNo refuses
    // it.
    const std::pair<FieldType, std::string> cases[] = {
        {FieldType::Digits, "1"},        {FieldType::Decimal, "1."},
        {FieldType::SignedDigits, "1-"}, {FieldType::SignedDecimal, "1.-"},
        {FieldType::Letters, "a Y"},     {FieldType::Capitals, "A Y"},
        {FieldType::YesNo, "Y"},         {FieldType::Alphanumeric, "1.-a Y"},
    };
    for (const auto& [type, kept] : cases)
        EXPECT_EQ(edit(record_of(type, KeepRestBehind), "", "1.-a Y?" + f10).value, kept);
    // A refused character still counts as the first one typed: the x clears 450 and is then
    // dropped itself.
    EXPECT_EQ(edit(record_of(FieldType::Digits, ReplaceRestBehind), "450", "x" + f10).value, "");
}

TEST_F(TextField, UndoRestoresTheValueAndTheLastCellCanEndTheField) {
    const FormFieldRecord record = record_of(FieldType::Digits, ReplaceLeaveAtEnd);
    const TextFieldEdit undone = edit(record, "450", "12" + undo + f10);
    EXPECT_EQ(undone.value, "450");
    EXPECT_FALSE(undone.changed);

    // No F10 is typed here: the eighth digit fills the last cell, which in this mode ends the
    // field as if by Enter.
    const TextFieldEdit filled = edit(record, "450", "12345678");
    EXPECT_EQ(filled.key, keys::enter);
    EXPECT_EQ(filled.value, "12345678");
    EXPECT_TRUE(filled.changed);
}

TEST_F(TextField, EchoHidesTheTextAndColoursFollowTheEdit) {
    FormFieldRecord record = record_of(FieldType::AnyCharacter, KeepRestBehind);
    record.echo = '*';
    // Runs when the typed keys are used up and the edit still waits, the moment to see the editing
    // colour and the cursor. It must queue F10 itself, or the edit would go on waiting. Column 12
    // is the last cell, so the colour covers the full width and not just the typed text.
    host.on_idle = [&] {
        EXPECT_EQ(screen().attribute_at(2, 12), 0x71);
        EXPECT_TRUE(screen().frame().cursor.visible);
        host.type(f10);
    };
    EXPECT_EQ(edit(record, "", "key").value, "key");
    EXPECT_EQ(screen().row(2), "  N:***");
    EXPECT_EQ(screen().attribute_at(2, 3), 0x1F);
    EXPECT_EQ(screen().attribute_at(2, 5), 0x17);
    EXPECT_FALSE(screen().frame().cursor.visible);

    record.echo = echo_nothing;
    // With nothing echoed, typing starts behind the old value instead of on its first character:
    // bc follows the a, and the d comes last even when overtyping.
    EXPECT_EQ(edit(record, "a", "bc" + insert + "d").value, "abcd");
    EXPECT_EQ(screen().row(2), "  N:");
}

using MaskField = MachineTest;

TEST_F(MaskField, EditingKeys) {
    // As the rows show, \1 is a slot for a digit, with 0 when empty, and \6 one for a letter,
    // stored as a capital and blank when empty. Brackets and slash are fixed, and the cursor skips
    // them.
    const std::string mask = "(\1\1/\6\6)";
    // Delete and Backspace empty a slot without moving the others up. Backspace on the first slot
    // empties that slot and beeps too. Left on the first slot beeps, yet it still counts as a
    // move, so the 7 after it replaces one digit and not the whole value. Undo makes the next
    // character replace everything again.
    const struct {
        FieldMode mode;
        std::string value, keys, result;
        std::size_t beeps = 0;
    } cases[] = {
        {KeepRestBehind, "", "", "(00/  )"},
        {KeepRestBehind, "", "1x2a3bc", "(12/AB)", 3},
        {KeepStayInside, "", "12abc" + right, "(12/AC)", 1},
        {ReplaceRestBehind, "(12/AB)", "7", "(70/  )"},
        {ReplaceRestBehind, "(12/AB)", left + "7", "(72/AB)", 1},
        {ReplaceRestBehind, "(12/AB)", right + "7" + undo + "8", "(80/  )"},
        {KeepRestBehind, "(12/AB)", right + right + del + left + del, "(10/ B)"},
        {KeepRestBehind, "(12/AB)", end + backspace + home + backspace, "(02/A )", 1},
        {KeepRestBehind, "(12/AB)", end + del, "(12/AB)"},
        {KeepRestBehind, "(12/AB)", end + delete_all + "5", "(50/  )"},
        {KeepStayInside, "(1", end + "z", "(1 / Z"},
        {KeepLeaveAtEnd, "(12/AB)", end + del, "(12/A )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        host.tones.clear();
        host.type(c.keys + f10);
        const FieldEdit result =
            edit_mask_field(record_of(FieldType::Template, c.mode), "N:", mask, c.value, f10);
        EXPECT_EQ(result.value, c.result);
        EXPECT_EQ(screen().row(2), "  N:" + c.result);
        EXPECT_EQ(host.tones.size(), c.beeps);
        EXPECT_EQ(host.keys_left(), 0);
    }
}

TEST_F(MaskField, EndsByItselfWhenFilledOrWithoutSlots) {
    const FormFieldRecord record = record_of(FieldType::Template, KeepLeaveAtEnd);
    host.type("12");
    const FieldEdit filled = edit_mask_field(record, "", "\1.\1", "", f10);
    EXPECT_EQ(filled.key, keys::enter);
    EXPECT_EQ(filled.value, "1.2");

    // Without slots there is nothing to type, so the edit draws the text and returns without
    // reading a key.
    EXPECT_EQ(edit_mask_field(record, "", "fixed", "", f10).key, keys::enter);
    EXPECT_EQ(screen().row(2), "  fixed");
}

class Form : public MachineTest {
protected:
    FormEdit edit(const std::string& typed, bool draw_first = true) {
        host.type(typed);
        // The 1 is the field to start in, counted from one like `current` in the result.
        return edit_form(fields, 1, f10, draw_first, true);
    }

    std::vector<FormField> fields = {
        {record_of(FieldType::AnyCharacter, KeepRestBehind, 1), "A:"},
        {record_of(FieldType::LabelOnly, KeepRestBehind, 2), "Heading", "unseen"},
        {record_of(FieldType::Template, KeepRestBehind, 3), "B:", "", "\1.\1"},
        {record_of(FieldType::ShownOnly, KeepRestBehind, 4), "C:", "fixed"},
    };
};

TEST_F(Form, MovesRoundTheEditableFields) {
    // Moves go between fields 1 and 3 and wrap round at both ends. Field 1 becomes D, then Db,
    // then cb, because the overtyping switched on in the first visit stays on for the later ones.
    const FormEdit form = edit("D" + insert + tab + "1" + down + end + "b" + up +
                               keys::shift_tab.text() + "c" + enter + f10);
    EXPECT_EQ(form.key, keys::function_key(10));
    EXPECT_EQ(form.current, 3);
    EXPECT_FALSE(form.insert);
    EXPECT_TRUE(form.form_changed);
    EXPECT_TRUE(form.fields[2].record.changed) << "later visits keep the mark";
    EXPECT_EQ(screen().area(1, 3, 4, 10),
              (std::vector<std::string>{"A:cb    ", "Heading ", "B:1.0   ", "C:fixed "}));
}

TEST_F(Form, DrawingFirstClearsTheMarks) {
    fields[0].record.changed = true;
    EXPECT_TRUE(edit(f10, false).form_changed);
    EXPECT_FALSE(edit(f10, true).form_changed);
}

TEST_F(Form, EndsAtAnAutoExitAStopMarkerOrWithNothingToEdit) {
    fields[0].record.auto_exit = true;
    // An auto-exit field ends the form only when its value has changed: the first Enter moves on,
    // the second comes back round, and the one after x ends it.
    const FormEdit changed = edit(enter + enter + "x" + enter);
    EXPECT_EQ(changed.key, auto_exit_key);
    EXPECT_EQ(changed.fields[0].value, "x");

    fields[3].record.type = FieldType::StopMarker;
    // Field 4 was passed over while it was merely shown. As a stop marker it ends the form when
    // the cursor reaches it.
    const FormEdit stopped = edit(enter + enter);
    EXPECT_EQ(stopped.key, stop_key);
    EXPECT_EQ(stopped.current, 4);

    fields.pop_back();
    // This leaves no field to edit: one is shown only, one is a label and one has a mask without
    // slots. No key is queued, so the form must end without reading any.
    fields[0].record.mode = ShownOnly;
    fields[2].mask = "no slots";
    EXPECT_EQ(edit("").key, stop_key);
}

}  // namespace
