#pragma once

#include <cstdint>

namespace intermod {

/// Not busy and selected, with no other bit set.
bool is_ready_status(std::uint8_t status);

/// Ports count from 1.
bool printer_ready(int port);

}  // namespace intermod
