#pragma once

#include <string_view>

namespace kit {

/// A complaint that is shown for a moment.
struct Message {
    int row;
    int column;
    std::string_view text;
    int blanks = static_cast<int>(text.size());  ///< printed at the same place to erase it
    int seconds = 1;
    bool beep_first = false;  ///< the beep comes before the text instead of after it
};

/// Prints the message, beeps, waits and erases it.
void flash_message(const Message& message);

/// Flashes the text where the kit's own complaints stand, at the left of row 22.
void flash_message(std::string_view text);

/// Flashes the message unless the condition holds; gives the condition.
bool require(bool condition, const Message& otherwise);

}  // namespace kit
