#pragma once

#include <string>

#include "batch/dimension/parameters.h"
#include "batch/traffic_file.h"

namespace dimension {

/// The most base stations that a traffic file, or a forecast, may have.
inline constexpr int site_limit = 4000;

/// What all the forecasts of one run of the program share.
struct Study {
    std::string file_name;
    batch::TrafficFile file;  ///< its customer base is above 0 if it has any records
    Parameters parameters;
    float site_capacity;  ///< erlangs that the maximum carries; unused when there is no maximum
};

}  // namespace dimension
