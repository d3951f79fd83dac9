#pragma once

#include "calculators/cable_table.h"
#include "kit/choosers.h"

namespace powercalc {

/// Chooses cables for currents and voltage drops until the user leaves, and gives the way out. The
/// table is loaded afresh for each.
kit::ExitChoice select_cable_size(kit::ScreenMode mode, calculators::GaugeSystem system,
                                  calculators::CableTable& table);

}  // namespace powercalc
