#pragma once

#include <cstdint>
#include <string_view>

#include "platform/number_text.h"
#include "platform/picture.h"

/// The 80-column printer, with the same forms as the screen. Each line is added to a file in the
/// current directory as soon as it ends; a line that cannot be written is a RunError.
namespace platform {

inline constexpr std::string_view printer_file_name = "printer.txt";

void printer_text(std::string_view text);
template <typename Number>
void printer_number(Number value) {
    printer_text(plain_number(value));
}
template <typename... Items>
void printer_formatted(std::string_view picture, const Items&... items) {
    printer_text(format_picture(picture, items...));
}
void printer_next_zone();
void printer_end_line();

/// Prints the text and ends the line.
void printer_line(std::string_view text);

/// Sends a last line that was not ended, and closes the file. run_program does this.
void finish_printing();

/// The status byte of a port, counted from 1. Bits: 7 not busy, 6 acknowledge, 5 out of paper,
/// 4 selected, 3 input/output error, 0 time-out. Only port 1 has a printer.
std::uint8_t printer_status(int port);

}  // namespace platform
