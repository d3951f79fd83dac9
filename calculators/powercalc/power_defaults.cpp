/*
 * Loads and saves the user's defaults as five values in a fixed order. Values are told apart only
 * by position, so the reader and the writer must list them in the same order.
 */
#include "calculators/powercalc/power_defaults.h"

#include "platform/files.h"

namespace powercalc {

using namespace platform;

constexpr std::string_view defaults_file_name = "ELECDATA";

PowerDefaultsFile read_power_defaults() {
    InputFile file = open_for_reading(defaults_file_name);
    // Braced initialisers are evaluated from left to right, so the reads follow the field order;
    // ordinary function arguments would not guarantee that.
    return {.supply = {.delta_volts = read_single(file),
                       .star_volts = read_single(file),
                       .single_phase_volts = read_single(file),
                       .bypass = read_text(file)},
            .gauge = read_text(file)};
}

void write_power_defaults(const PowerDefaultsFile& defaults) {
    const SupplyDefaults& supply = defaults.supply;
    replace_file(defaults_file_name, [&](OutputFile& file) {
        write_record(file, {supply.delta_volts, supply.star_volts, supply.single_phase_volts,
                            supply.bypass, defaults.gauge});
    });
}

}  // namespace powercalc
