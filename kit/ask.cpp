/*
 * Repeats a field until its entry is accepted. ask_text owns the loop; the number functions wrap
 * their checks into a single TextCheck for it and convert the accepted text again for their
 * result. Esc is handled before any check, so it works whatever was typed.
 */
#include "kit/ask.h"

#include <cmath>

#include "kit/input_field.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "kit/validators.h"
#include "platform/console.h"
#include "platform/narrowing.h"

namespace kit {
namespace {

using namespace platform;

float value_of(std::string_view text) {
    return stored(number_from_text(text));
}

void complain_of_holding_time(int row) {
    constexpr int lines_before_beep = 0;
    complain_until_key({{row + 1, 20, "range must be between 0 and 100", 32},
                        {row + 2, 20, "press any key to continue", 31}},
                       lines_before_beep);
}

}  // namespace

std::string ask_text(const Field& field, const TextCheck& accept) {
    while (true) {
        print_blanks(field.row, field.blanks_column.value_or(field.column), field.blanks);
        if (field.before_attempt) field.before_attempt();
        const FieldEntry entry = input_field(field.row, field.column, field.prompt);
        restart_on_escape(entry.key);
        if (!accept || accept(entry.text)) return entry.text;
    }
}

float ask_number(const Field& field, const NumberCheck& accept) {
    return ask_validated(field, {}, accept);
}

float ask_validated(const Field& field, const TextCheck& validator, const NumberCheck& accept) {
    return value_of(ask_text(field, [&](std::string_view text) {
        const float value = value_of(text);
        if ((validator && !validator(text)) || (accept && !accept(value))) return false;
        // Reached only when the checks above have passed, so an entry they refuse does not get
        // this message as well.
        if (!std::isfinite(value)) flash_message("the number is too large");
        return std::isfinite(value);
    }));
}

float input_call_holding_time(int row, int column, float low, float high) {
    return value_of(ask_text({row, column, "CALL HOLDING TIME", 40}, [&](std::string_view text) {
        const bool valid = validate_nonnegative(text);
        // An infinite entry fails against a finite high and a NaN fails both comparisons, so no
        // separate test for them is needed.
        const bool in_range = value_of(text) >= low && value_of(text) <= high;
        if (!in_range) complain_of_holding_time(row);
        return valid && in_range;
    }));
}

}  // namespace kit
