#pragma once

#include "calculators/cable_table.h"
#include "kit/choosers.h"

namespace powercalc {

/// Gives the resistance of lengths of standard cable until the user leaves, and gives the way out.
/// The table is loaded once, at the start.
kit::ExitChoice cable_resistance(kit::ScreenMode mode, calculators::GaugeSystem system,
                                 calculators::CableTable& table);

}  // namespace powercalc
