#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The standard cables, as the files "MetCab" and "YankCab" list them (see data/README.md).
namespace calculators {

enum class GaugeSystem { Metric, Awg };

/// The system that the text "METRIC" or "AWG" names; none for any other text.
std::optional<GaugeSystem> gauge_system_named(std::string_view text);

/// How many cables the system's file lists.
constexpr int cable_count(GaugeSystem system) {
    return system == GaugeSystem::Metric ? 20 : 33;
}

/// The AWG rows after this one are circular-mil sizes.
inline constexpr int last_gauge_row = 20;

struct Cable {
    float size_sq_mm = 0;  ///< metric cables only
    std::string name{};    ///< AWG cables only
    float ampacity = 0;    ///< amperes
    float ohms_per_km = 0;
    float conductance = 0;  ///< kilometres per ohm; only a load for the selection sets it
};

/// From the smallest cable to the largest. Row 0 is never loaded and stays empty.
using CableTable = std::array<Cable, 51>;

/// The table with its rows 1 to `rows` read from the system's file; every other cell stays as it
/// was. A load for the selection also works out the conductances and scales the ampacities of the
/// AWG rows from 22 on by 380/480.
///
/// Error 53 for a missing file, 62 for a short one, and 5 for a resistance that has no
/// conductance.
CableTable load_cable_table(GaugeSystem system, int rows, bool for_selection,
                            CableTable table = {});

}  // namespace calculators
