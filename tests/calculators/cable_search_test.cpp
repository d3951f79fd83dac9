/*
 * Checks the cable search on an invented table whose answers can be worked out by hand. The tests
 * pass lists of cases to one helper, which runs the search and compares verdict and row. Many
 * demands sit just either side of the point where a row, a layout or a system's limit stops being
 * enough.
 */
#include "calculators/cable_search.h"

#include <gtest/gtest.h>

namespace {

using namespace calculators;
using enum CableVerdict;
using enum CableLayout;
using enum GaugeSystem;

/// Row n carries 100 n amperes and has 4 / n² ohm/km: beyond the limits of both systems by row 11.
CableTable regular_table() {
    CableTable table;
    for (int row = 1; row <= 33; ++row)
        table[row] = {.ampacity = 100.0f * row, .conductance = row * row / 4.0f};
    return table;
}

// A demand judged by current alone leaves out the drop, and an expected choice that gives only a
// verdict keeps the default row.
struct Case {
    GaugeSystem system;
    CableDemand demand;
    CableChoice expected;
};

void expect_choices(const CableTable& table, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const CableChoice choice = find_cable(table, c.system, c.demand);
        EXPECT_EQ(choice, c.expected)
            << "case " << &c - cases.begin() + 1 << ": row " << choice.row;
    }
}

VoltageDropLimit drop(float volts, float length_m) {
    return {volts, length_m};
}

TEST(CableSearch, TakesTheFirstCableThatCarriesTheCurrent) {
    expect_choices(regular_table(), {{Metric, {Single, 0}, {ChosenByCurrent, 0}},
                                     {Metric, {Single, 100}, {ChosenByCurrent, 1}},
                                     {Metric, {Single, 100.1f}, {ChosenByCurrent, 2}},
                                     {Metric, {Single, 829.9f}, {ChosenByCurrent, 9}},
                                     {Metric, {Single, 830}, {CurrentNotMet}},
                                     {Metric, {PairInInsulatedConduit, 475}, {CurrentNotMet}},
                                     {Awg, {Single, 1028.9f}, {ChosenByCurrent, 11}},
                                     {Awg, {Single, 1029}, {CurrentNotMet}},
                                     {Awg, {PairOnTray, 3e38f}, {CurrentNotMet}}});
}

TEST(CableSearch, DeratesByTheLayout) {
    const float multipliers[] = {1, 1.185f, 1.385f, 1.75f, 1.155f, 1};
    for (int item = 1; item <= 6; ++item) {
        const auto layout = static_cast<CableLayout>(item);
        // The demand times the multiplier has to fit the ampacity. For 1.75 the most is 200 / 1.75
        // = 114.286 A: 0.01 A less fits row 2, 0.01 A more needs row 3.
        const float most_a = 200 / multipliers[item - 1];
        expect_choices(regular_table(), {{Metric, {layout, most_a - 0.01f}, {ChosenByCurrent, 2}},
                                         {Metric, {layout, most_a + 0.01f}, {ChosenByCurrent, 3}}});
    }
}

TEST(CableSearch, TakesTheLargerOfTheCablesForCurrentAndDrop) {
    // 50 A over 100 m is 5 ampere-kilometres, so 10 V permit 2 ohm/km: row 1 has 4, row 2 has 1.
    // At 200 A both needs end at row 2, and the tie goes to the current.
    expect_choices(regular_table(),
                   {{Metric, {Single, 50, drop(10, 100)}, {ChosenByVoltageDrop, 2}},
                    // Row 2 has exactly the permissible 1 ohm/km, which is not enough.
                    {Metric, {Single, 50, drop(5, 100)}, {ChosenByVoltageDrop, 3}},
                    {Metric, {Single, 200, drop(40, 100)}, {ChosenByCurrent, 2}},
                    {Metric, {Single, 500, drop(100, 100)}, {ChosenByCurrent, 5}}});
}

// A permissible resistance equal to the system's limit already fails, even though row 11 has only
// 0.033 ohm/km. The drop is judged before the current, so 900 A with 0 V is blamed on the drop.
TEST(CableSearch, BlamesTheDropExactlyWhenItsGateFails) {
    // At 100 A over 10 m, the volts are the permissible ohms per kilometre.
    expect_choices(regular_table(),
                   {{Metric, {Single, 100, drop(0.0388f, 10)}, {ChosenByVoltageDrop, 11}},
                    {Metric, {Single, 100, drop(0.0387f, 10)}, {VoltageDropNotMet}},
                    {Metric, {Single, 100, drop(0.038f, 10)}, {VoltageDropNotMet}},
                    {Awg, {Single, 100, drop(0.037f, 10)}, {ChosenByVoltageDrop, 11}},
                    {Awg, {Single, 100, drop(0.036349f, 10)}, {VoltageDropNotMet}},
                    {Awg, {Single, 2000, drop(0.74f, 10)}, {CurrentNotMet}},
                    {Metric, {Single, 900, drop(0, 10)}, {VoltageDropNotMet}}});
}

TEST(CableSearch, LetsTheCurrentDecideWhenNothingDrops) {
    // Without length or current there is no resistance to limit. In the last case the product of
    // current and length is too small for a float, yet any current above 0 needs row 1.
    expect_choices(regular_table(),
                   {{Metric, {Single, 150, drop(0, 0)}, {ChosenByCurrent, 2}},
                    {Metric, {Single, 0, drop(0, 100)}, {ChosenByCurrent, 0}},
                    {Metric, {Single, 900, drop(1, 0)}, {CurrentNotMet}},
                    {Metric, {Single, 1e-45f, drop(3e38f, 1e-45f)}, {ChosenByCurrent, 1}}});
}

TEST(CableSearch, NeverTakesARowOfTheOtherSystem) {
    CableTable table = regular_table();
    for (int row = 1; row <= 20; ++row)
        table[row] = {.ampacity = 10, .conductance = 1};
    // Metric fails although row 21 carries 2100 A. Its 0.5 ohm/km passes the limit, but the
    // overwritten rows have 1 ohm/km.
    expect_choices(table, {{Metric, {Single, 11}, {CurrentNotMet}},
                           {Metric, {Single, 10, drop(0.5f, 100)}, {VoltageDropNotMet}},
                           {Awg, {Single, 11}, {ChosenByCurrent, 21}}});
}

}  // namespace
