/*
 * Checks how cable tables are loaded, first from small files written by the tests and then from
 * the installed data files. The small files show which cells a load touches, when ampacities are
 * scaled and which errors bad input raises. The installed tables are compared with areas and
 * ratings computed here from the cable sizes.
 */
#include "calculators/cable_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/machine_test.h"

namespace {

using namespace calculators;
using namespace test_support;

using CableTableFiles = MachineTest;

// Names the bool argument of the loader at the call, where a bare true would say nothing.
constexpr bool for_selection = true;

TEST_F(CableTableFiles, OnlyTheSelectionScalesAndOnlyFromRow22) {
    write_file("YankCab", times(33, "4/0,480,.25\r\n"));

    CableTable table = load_cable_table(GaugeSystem::Awg, 33, !for_selection);
    EXPECT_EQ(table[22].ampacity, 480);
    EXPECT_EQ(table[22].conductance, 0);

    // The second pass loads over the first result. The ampacity stays at 380 because scaling
    // starts from the file's 480, not from the value already in the table. Conductance is 1 / 0.25
    // = 4.
    for (int load = 0; load < 2; ++load) {
        table = load_cable_table(GaugeSystem::Awg, 33, for_selection, table);
        EXPECT_EQ(table[21].ampacity, 480);
        EXPECT_EQ(table[22].ampacity, 380);
        EXPECT_EQ(table[33].ampacity, 380);
        EXPECT_EQ(table[33].conductance, 4);
    }
}

TEST_F(CableTableFiles, ALoadLeavesEveryOtherCellAlone) {
    write_file("YankCab", times(33, "\"big\",480,.25\r\n"));
    write_file("MetCab", times(20, "2.5,16,8\r\n"));

    // The inner load runs first and fills 33 rows; the outer one then replaces 17 of them. Row 17
    // keeps its name because a metric record has none, and row 18 is untouched although the metric
    // file has 20 records.
    const CableTable table =
        load_cable_table(GaugeSystem::Metric, 17, !for_selection,
                         load_cable_table(GaugeSystem::Awg, 33, for_selection));

    EXPECT_EQ(table[0].ampacity, 0);
    EXPECT_EQ(table[17].size_sq_mm, 2.5f);
    EXPECT_EQ(table[17].ampacity, 16);
    EXPECT_EQ(table[17].ohms_per_km, 8);
    EXPECT_EQ(table[17].name, "big");
    EXPECT_EQ(table[18].size_sq_mm, 0);
    EXPECT_EQ(table[18].ampacity, 480);
}

TEST_F(CableTableFiles, ADamagedFileIsAnError) {
    // Two rows are wanted, so the damage in the second record is reached. The first call runs
    // before the file exists.
    const auto load = [] { load_cable_table(GaugeSystem::Metric, 2, for_selection); };
    EXPECT_EQ(error_number_of(load), 53);

    const struct {
        const char* content;
        int error;
    } cases[] = {
        {"1,9,18\r\n1.5,11", 62},
        {"1,9,18\r\n1.5,11,0\r\n", 5},
        {"1,1E39,18\r\n1.5,11,12\r\n", 6},
        {"1,9,18\r\n\r\n1.5,11,12\r\n", 62},
    };
    // A missing field and a blank line end in the same error. A resistance of 0 has no reciprocal,
    // and 1E39 does not fit a float.
    for (const auto& c : cases) {
        write_file("MetCab", c.content);
        EXPECT_EQ(error_number_of(load), c.error) << c.content;
    }
}

class ShippedCables : public MachineTest {
protected:
    ShippedCables() { install_data_files(); }

    static CableTable load(GaugeSystem system) {
        return load_cable_table(system, cable_count(system), for_selection);
    }

    static double area_sq_mm(const CableTable& table, GaugeSystem system, int row) {
        if (system == GaugeSystem::Metric) return table[row].size_sq_mm;
        const int number = std::stoi(table[row].name);
        // Sizes written n/0 continue the gauge numbers below 1: "4/0" is gauge 1 - 4 = -3, which
        // gives 5 * 92 = 460 mils. Later rows are named by their circular mils, the square of the
        // diameter in mils.
        const int gauge = table[row].name.ends_with("/0") ? 1 - number : number;
        const double mils =
            row <= last_gauge_row ? 5 * std::pow(92, (36 - gauge) / 39.0) : std::sqrt(number);
        return std::numbers::pi / 4 * std::pow(mils * 0.0254, 2);
    }
};

TEST_F(ShippedCables, RiseInOrderToTheResistanceLimitOfTheSelection) {
    const struct {
        GaugeSystem system;
        float last_ohms_per_km;
    } cases[] = {{GaugeSystem::Metric, 0.0387f}, {GaugeSystem::Awg, 0.036349f}};
    for (const auto& c : cases) {
        const CableTable table = load(c.system);
        const int last = cable_count(c.system);
        for (int row = 1; row <= last; ++row) {
            // Row 0 is part of the chain, so row 1 has to be above zero.
            EXPECT_GT(table[row].ampacity, table[row - 1].ampacity) << row;
            EXPECT_GT(table[row].conductance, table[row - 1].conductance) << row;
        }
        // With the last row at or under the limit, a permissible resistance above the limit is met
        // by some row.
        EXPECT_LE(table[last].ohms_per_km, c.last_ohms_per_km);
    }
}

TEST_F(ShippedCables, FollowTheirDerivationAndRoundToTheSafeSide) {
    for (const GaugeSystem system : {GaugeSystem::Metric, GaugeSystem::Awg}) {
        const CableTable table = load(system);
        for (int row = 1; row <= cable_count(system); ++row) {
            const double area = area_sq_mm(table, system, row);
            SCOPED_TRACE(testing::Message() << area << " sq mm");

            const double ohms_per_km = 17.241 * (1 + 0.00393 * 20) / area;
            // Resistance may only be rounded up and ampacity only down, so the table never
            // promises more than the formulas.
            EXPECT_GE(table[row].ohms_per_km, ohms_per_km);
            EXPECT_LE(table[row].ohms_per_km, ohms_per_km * 1.001);

            // The rating grows with the area up to 1 sq mm and with its 2/3 power beyond. For 8 sq
            // mm it is 9 * 4 = 36 A, so 32.4 to 36 A passes.
            const double rating = 9 * std::min(area, std::cbrt(area * area));
            EXPECT_LE(table[row].ampacity, rating);
            EXPECT_GE(table[row].ampacity, rating * 0.9);
        }
    }
}

}  // namespace
