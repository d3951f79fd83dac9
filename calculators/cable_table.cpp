/*
 * Fills a cable table from the file of the chosen system, row by row from 1. The table comes in
 * and goes back by value, so row 0 and rows past the count keep what the caller passed.
 */
#include "calculators/cable_table.h"

#include "platform/errors.h"
#include "platform/files.h"

namespace calculators {
namespace {

using namespace platform;

constexpr int first_scaled_awg_row = 22;

// A listed 480 A becomes 380 A, and 60 A becomes 47.5 A.
float scaled_ampacity(float listed) {
    return static_cast<float>(listed * 380.0 / 480.0);
}

// Checked before the division; a bad figure ends the load with an error that names the file.
float conductance_of(const Cable& cable, const InputFile& file) {
    if (cable.ohms_per_km <= 0)
        throw RunError(ErrorCode::IllegalArgument, "a resistance of 0 or less in " + file.name);
    return 1 / cable.ohms_per_km;
}

}  // namespace

std::optional<GaugeSystem> gauge_system_named(std::string_view text) {
    if (text == "METRIC") return GaugeSystem::Metric;
    if (text == "AWG") return GaugeSystem::Awg;
    return std::nullopt;
}

CableTable load_cable_table(GaugeSystem system, int rows, bool for_selection, CableTable table) {
    const bool metric = system == GaugeSystem::Metric;
    InputFile file = open_for_reading(metric ? "MetCab" : "YankCab");
    for (int row = 1; row <= rows; ++row) {
        Cable& cable = table.at(row);
        require_item_on_line(file);
        if (metric)
            cable.size_sq_mm = read_single(file);
        else
            cable.name = read_text(file);
        cable.ampacity = read_single(file);
        cable.ohms_per_km = read_single(file);

        // Without for_selection the ampacities stay as listed and no conductance is set, so
        // find_cable needs a table loaded with it.
        if (!for_selection) continue;
        if (!metric && row >= first_scaled_awg_row)
            cable.ampacity = scaled_ampacity(cable.ampacity);
        cable.conductance = conductance_of(cable, file);
    }
    return table;
}

}  // namespace calculators
