/*
 * Collects text in the machine's PrinterState until the line ends, then sends it as UTF-8 with a
 * carriage return and line feed to a file that is opened by the first line sent. printer_text and
 * printer_end_line both call check_break, so the break key can stop a long printout between
 * pieces. finish_printing comes last, since it closes the file.
 */
#include "platform/printer.h"

#include <unistd.h>

#include <utility>

#include "platform/file_names.h"
#include "platform/host/charset.h"
#include "platform/machine.h"
#include "platform/print_line.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::uint8_t not_busy = 0x80;
constexpr std::uint8_t selected = 0x10;
constexpr std::uint8_t io_error = 0x08;
constexpr std::uint8_t timed_out = 0x01;

int column_of(const PrinterState& printer) {
    // Derived from the unsent text, so there is no counter to keep in step; 80 characters give 81,
    // the full line.
    return static_cast<int>(printer.line.size()) + 1;
}

void send_line(PrinterState& printer) {
    // As glyphs, so that the file is safe to show on a terminal whatever a site is called.
    const std::string bytes = host::to_utf8(std::exchange(printer.line, {})) + "\r\n";
    // The line was emptied before opening or writing can throw, so finish_printing does not try a
    // failed line again.
    if (!printer.file) printer.file = open_for_appending(printer_file_name);
    write_bytes(*printer.file, bytes);
    printer.has_printed = true;
}

bool printer_file_is_writable() {
    const std::filesystem::path path = resolve_file_name(printer_file_name);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return false;
    // When there is no file yet, what matters is whether the current directory can be written to.
    return ::access(std::filesystem::exists(path, ignored) ? path.c_str() : ".", W_OK) == 0;
}

}  // namespace

void printer_text(std::string_view text) {
    PrinterState& printer = machine().printer;
    if (needs_new_line(column_of(printer), text.size())) printer_end_line();
    for (const char character : text) {
        // Text of up to 80 characters was moved to a new line whole if it had to be, so only
        // longer text is split here.
        if (column_of(printer) > line_width) printer_end_line();
        printer.line += character;
    }
    machine().check_break();
}

void printer_next_zone() {
    const int count = blanks_to_next_zone(column_of(machine().printer));
    if (count == 0)
        printer_end_line();
    else
        printer_text(blanks(count));
}

void printer_end_line() {
    send_line(machine().printer);
    machine().check_break();
}

void printer_line(std::string_view text) {
    printer_text(text);
    printer_end_line();
}

void finish_printing() {
    PrinterState& printer = machine().printer;
    // A run that printed nothing sends nothing here, and so creates no file.
    if (!printer.line.empty()) send_line(printer);
    if (printer.file) close_file(*printer.file);
}

std::uint8_t printer_status(int port) {
    if (port != 1) return timed_out;
    return printer_file_is_writable() ? not_busy | selected : io_error;
}

}  // namespace platform
