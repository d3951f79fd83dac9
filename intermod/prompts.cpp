/*
 * Asks a question, reads one typed line and reduces it to a number or to its first text item.
 */
#include "intermod/prompts.h"

#include "platform/keyboard.h"
#include "platform/number_text.h"

namespace intermod {

using namespace platform;

double prompt_for_number(std::string_view prompt) {
    return number_from_text(read_typed_line(prompt));
}

std::string prompt_for_text(std::string_view prompt) {
    return first_text_item(read_typed_line(prompt));
}

bool is_no(std::string_view answer) {
    return answer == "N" || answer == "n";
}

}  // namespace intermod
