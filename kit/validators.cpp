/*
 * Checks typed text first by its characters and then by its value. The check functions only
 * answer, while the validate functions also flash a message through require and return once it is
 * erased. The character checks look at neither order nor number, so "1-2" passes as decimal.
 */
#include "kit/validators.h"

#include "kit/messages.h"
#include "platform/number_text.h"

namespace kit {
namespace {

constexpr std::string_view not_nonnegative = "the input must be a real positive number";

bool made_of(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool is_nonnegative(std::string_view text) {
    // The character check stands first, so text with other characters is refused without being
    // converted.
    return check_decimal_chars(text) && platform::number_from_text(text) >= 0;
}

}  // namespace

bool check_decimal_chars(std::string_view text) {
    return made_of(text, "0123456789.-");
}

bool check_binary_chars(std::string_view text) {
    return made_of(text, "01");
}

bool check_hex_chars(std::string_view text) {
    return made_of(text, "0123456789.-ABCDEFabcdef");
}

bool validate_nonnegative_left(std::string_view text) {
    // The text has 40 characters, so 42 blanks erase all of it. Zero is accepted here but refused
    // by validate_positive.
    return require(is_nonnegative(text), {22, 5, not_nonnegative, 42});
}

bool validate_nonnegative(std::string_view text) {
    return require(is_nonnegative(text), {22, 18, not_nonnegative, 41});
}

bool validate_positive(std::string_view text) {
    return require(check_decimal_chars(text) && platform::number_from_text(text) > 0,
                   {22, 18, "the input must be a real positive number,>0", 43});
}

}  // namespace kit
