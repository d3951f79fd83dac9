#pragma once

#include <string>

namespace powercalc {

/// What the defaults panel shows and edits.
struct SupplyDefaults {
    float delta_volts;
    float star_volts;
    float single_phase_volts;
    std::string bypass;  ///< "YES" asks for the voltage instead of using these; else "NO "
};

/// The file "ELECDATA". Its texts are kept as they were read, whatever they say.
struct PowerDefaultsFile {
    SupplyDefaults supply;
    std::string gauge;  ///< "METRIC" or "AWG"
};

/// Error 53 when the file is missing, 62 when it is short.
PowerDefaultsFile read_power_defaults();

/// Replaces the file whole; after a failure it is as it was.
void write_power_defaults(const PowerDefaultsFile& defaults);

}  // namespace powercalc
