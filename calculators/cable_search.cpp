/*
 * Searches the table twice, once for the voltage drop and once for the derated current, and takes
 * the later of the two rows. That meets both demands only if the rows run from the weakest cable
 * to the strongest, in ampacity and in conductance alike.
 */
#include "calculators/cable_search.h"

#include <algorithm>
#include <limits>

namespace calculators {
namespace {

/// What the largest cable of a system is trusted with.
struct TableEnd {
    float current_limit_a;
    float gate_ohms_per_km;
};

constexpr TableEnd table_end(GaugeSystem system) {
    return system == GaugeSystem::Metric ? TableEnd{830, 0.0387f} : TableEnd{1029, 0.036349f};
}

// The search stops at the system's last row: later ones may be left over from the other system.
template <typename Condition>
std::optional<int> first_row(const CableTable& table, GaugeSystem system, Condition meets) {
    for (int row = 0; row <= cable_count(system); ++row)
        if (meets(table[row])) return row;
    return std::nullopt;
}

std::optional<int> row_for_current(const CableTable& table, GaugeSystem system,
                                   const CableDemand& demand) {
    // Dividing by the share raises the figure to look up: 100 A in a pair on a tray needs a listed
    // 118.5 A.
    const float needed_a = demand.current_a / derating_factor(demand.layout);
    if (needed_a >= table_end(system).current_limit_a) return std::nullopt;
    return first_row(table, system, [&](const Cable& cable) { return cable.ampacity >= needed_a; });
}

// Worked in 64 bits, where neither product can overflow or vanish.
float permissible_ohms_per_km(const VoltageDropLimit& drop, double current_a) {
    // For 10 V over 100 m at 50 A this gives 1000 * 10 / 5000 = 2 ohm/km. The cap on the next line
    // keeps the cast within the range of a float.
    const double ohms_per_km = 1000.0 * drop.volts / (drop.length_m * current_a);
    return static_cast<float>(std::min<double>(ohms_per_km, std::numeric_limits<float>::max()));
}

std::optional<int> row_for_voltage_drop(const CableTable& table, GaugeSystem system,
                                        const CableDemand& demand) {
    // Row 0 is never later than the row for the current, so find_cable lets the current decide.
    // Leaving here also avoids a division by zero.
    if (!demand.drop || demand.drop->length_m == 0 || demand.current_a == 0) return 0;
    const float permissible = permissible_ohms_per_km(*demand.drop, demand.current_a);
    if (permissible <= table_end(system).gate_ohms_per_km) return std::nullopt;
    // A permissible 2 ohm/km asks for a conductance above 0.5. The test before this keeps the
    // divisor above zero.
    return first_row(table, system,
                     [&](const Cable& cable) { return cable.conductance > 1 / permissible; });
}

}  // namespace

CableChoice find_cable(const CableTable& table, GaugeSystem system, const CableDemand& demand) {
    const std::optional<int> voltage_row = row_for_voltage_drop(table, system, demand);
    if (!voltage_row) return {CableVerdict::VoltageDropNotMet};
    const std::optional<int> current_row = row_for_current(table, system, demand);
    if (!current_row) return {CableVerdict::CurrentNotMet};
    // When both searches end on the same row, the current is named as the reason.
    if (*voltage_row > *current_row) return {CableVerdict::ChosenByVoltageDrop, *voltage_row};
    return {CableVerdict::ChosenByCurrent, *current_row};
}

}  // namespace calculators
