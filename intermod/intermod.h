#pragma once

/// The intermodulation study: which products of a set of transmitters fall on its receivers.
namespace intermod {

void run();

}  // namespace intermod
