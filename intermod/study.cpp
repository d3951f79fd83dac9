/*
 * Sends report lines to the screen and, when the settings ask for it, to the printer.
 */
#include "intermod/study.h"

#include "platform/console.h"
#include "platform/printer.h"

namespace intermod {

void Study::printer_copy(std::string_view line) const {
    if (settings.printer) platform::printer_line(line);
}

void Study::report(std::string_view line) const {
    platform::print_line(line);
    printer_copy(line);
}

}  // namespace intermod
