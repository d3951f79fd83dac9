#pragma once

#include <optional>

#include "calculators/cable_layout.h"
#include "calculators/cable_table.h"

namespace calculators {

struct VoltageDropLimit {
    float volts;
    float length_m;  ///< of conductor: the search adds nothing for a return path
};

/// Every quantity is finite and at least 0.
struct CableDemand {
    CableLayout layout;
    float current_a;
    std::optional<VoltageDropLimit> drop{};
};

enum class CableVerdict {
    ChosenByCurrent,
    ChosenByVoltageDrop,  ///< a smaller cable would have carried the current
    CurrentNotMet,
    VoltageDropNotMet,  ///< whether the current could be met or not
};

struct CableChoice {
    CableVerdict verdict;
    int row = 0;  ///< of the chosen cable; a current of 0 chooses the empty row 0

    bool operator==(const CableChoice&) const = default;
};

/// The first of the system's rows that carries the derated current and keeps the voltage drop
/// below its limit, in a table loaded for the selection. Whatever the table holds, no cable meets a
/// derated current from 830 A up (AWG: 1029 A), or a permissible resistance of 0.0387 ohm/km or
/// less (AWG: 0.036349). A current or a length of 0 drops nothing, so the current alone decides.
CableChoice find_cable(const CableTable& table, GaugeSystem system, const CableDemand& demand);

}  // namespace calculators
