/*
 * Compares a port's whole status byte with one value, so 0x90 passes but 0x98 does not.
 */
#include "intermod/printer_ready.h"

#include "platform/printer.h"

namespace intermod {

bool is_ready_status(std::uint8_t status) {
    constexpr std::uint8_t not_busy_and_selected = 0x90;
    return status == not_busy_and_selected;
}

bool printer_ready(int port) {
    return is_ready_status(platform::printer_status(port));
}

}  // namespace intermod
