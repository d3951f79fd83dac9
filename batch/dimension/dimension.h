#pragma once

namespace dimension {

/// Dimensions the base stations of one traffic file for any number of customer forecasts.
void run();

}  // namespace dimension
