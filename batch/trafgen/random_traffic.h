#pragma once

#include "batch/traffic_file.h"

namespace trafgen {

/// A made-up network whose traffics are spread evenly from 0 to a maximum.
struct RandomNetwork {
    float maximum_traffic;  ///< erlangs at one base, 1 to 500
    int bases;              ///< 0 to 32767
    float calling_rate;     ///< milli-erlangs per subscriber, 1 to 999
};

/// The whole number of subscribers who make the expected traffic: half the maximum at every base.
float customer_base_of(const RandomNetwork& network);

/// Base `number`, for a draw from 0 to 1. Only whole tenths of the maximum count.
batch::TrafficRecord random_record(const RandomNetwork& network, int number, double draw);

}  // namespace trafgen
