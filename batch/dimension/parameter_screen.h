#pragma once

#include "batch/dimension/parameters.h"

namespace dimension {

/// Asks for the parameters of that mode, offering those last used, and stores them for next time.
Parameters ask_parameters(DimensioningMode mode, float customer_base);

}  // namespace dimension
