#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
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

struct ComplaintLine {
    int row;
    int column;
    std::string_view text;
    int blanks;  ///< printed at the same place to erase it
};

/// Prints the lines, beeps, waits for a key and erases them. Gives the key as read_key does.
int complain_until_key(std::initializer_list<ComplaintLine> lines,
                       std::size_t lines_before_beep = std::numeric_limits<std::size_t>::max());

}  // namespace kit
