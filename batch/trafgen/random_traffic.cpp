#include "batch/trafgen/random_traffic.h"

#include <cmath>

#include "platform/number_text.h"

namespace trafgen {

float customer_base_of(const RandomNetwork& network) {
    return static_cast<float>(std::floor(network.maximum_traffic * 1000.0L * network.bases /
                                         (2.0L * network.calling_rate)));
}

batch::TrafficRecord random_record(const RandomNetwork& network, int number, double draw) {
    // In 32 bits, so that 12.7, which is stored a little too low, still makes 127 tenths.
    const long double tenths = std::floor(10 * network.maximum_traffic);
    return {"Base " + platform::number_text(number), static_cast<float>(draw * tenths / 10)};
}

}  // namespace trafgen
