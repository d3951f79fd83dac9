/*
 * Asks for text that a traffic file can hold, and refuses an answer in a way that leaves the field
 * clear for the next try.
 */
#include "batch/trafgen/text_entry.h"

#include "batch/traffic_file.h"
#include "kit/messages.h"
#include "platform/console.h"
#include "platform/print_line.h"

namespace trafgen {

bool require_of_text(bool condition, const kit::Field& field, std::string_view complaint) {
    if (condition) return true;
    // The message comes before the wipe, so the refused text can still be seen beside the
    // complaint.
    kit::flash_message(
        {.row = field.row + 1, .column = field.column, .text = complaint, .seconds = 2});
    // The + 1 counts the field's own column: on a line of 80, a field at column 10 needs 71
    // blanks. The prompt is wiped too, as it starts there.
    platform::print_blanks(field.row, field.column, platform::line_width - field.column + 1);
    return false;
}

std::string ask_text_item(const kit::Field& field) {
    return kit::ask_text(field, [&](std::string_view text) {
        return require_of_text(batch::fits_text_item(text), field,
                               "A double quote cannot be used,please retry");
    });
}

}  // namespace trafgen
