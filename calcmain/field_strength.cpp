#include "calcmain/field_strength.h"

#include <array>

#include "calcmain/decibels.h"

namespace calcmain {
namespace {

using ConversionMatrix = std::array<std::array<int, 7>, 7>;

/// The formula that converts the unit of the row into the unit of the column.
// clang-format off
constexpr ConversionMatrix formulas{{
    //  dBm  uV  dBuV/m  uV/m  dBuV  watts
    {},
    {0,   0,  1,      2,    2,    3,    13},  // dBm
    {0,   4,  0,      6,    6,    5,    14},  // uV
    {0,   8,  9,      0,   21,    7,    15},  // dBuV/m
    {0,   8,  9,     22,    0,    7,    15},  // uV/m
    {0,  11, 10,     12,   12,    0,    16},  // dBuV
    {0,  17, 18,     19,   19,   20,     0},  // watts
}};
// clang-format on

// One milliwatt in 50 ohms, to the two precisions that the formulas use.
constexpr Extended microvolts_at_0_dbm = 223607;
constexpr Extended short_microvolts_at_0_dbm = 100000.0L * 2.23607F;

// A half-wave dipole at 1 MHz.
constexpr Extended field_at_0_dbm = 1000.0L * 5.56764F;
constexpr Extended microvolts_per_field = 39.3924F;
constexpr Extended root_milliwatts_per_field = 1.76168F * 1e-4L;

bool is_field_strength(Unit unit) {
    return unit == Unit::DbuvPerMetre || unit == Unit::MicrovoltsPerMetre;
}

float dbm_from_microvolts(Extended microvolts) {
    return stored(amplitude_db(microvolts / microvolts_at_0_dbm));
}

float dbm_from_watts(Extended watts) {
    return stored(power_db(1000 * watts));
}

float dbm_from_field(Extended dbuv_per_m, Extended mhz) {
    return stored(amplitude_db(amplitude_ratio(dbuv_per_m) * root_milliwatts_per_field / mhz));
}

Extended field_from_dbm(Extended dbm, Extended mhz) {
    return amplitude_db(field_at_0_dbm * mhz * amplitude_ratio(dbm));
}

Extended dbuv_from_dbm(Extended dbm, Extended mismatch) {
    return amplitude_db(short_microvolts_at_0_dbm * amplitude_ratio(dbm)) + power_db(mismatch);
}

Extended watts_from_dbm(Extended dbm) {
    return power_ratio(dbm) / 1000;
}

/// Field strengths come and go in dBuV/m.
Extended apply_formula(int formula, Extended level, Extended mhz, Extended ohms) {
    const Extended mismatch = ohms / standard_termination_ohms;
    const Extended field_per_microvolt = mhz / microvolts_per_field / std::sqrt(mismatch);
    switch (formula) {
        // from dBm
        case 1: return amplitude_ratio(level) * std::sqrt(1e9L * ohms);
        case 2: return field_from_dbm(level, mhz);
        case 3: return dbuv_from_dbm(level, mismatch);
        case 13: return watts_from_dbm(level);
        // from uV
        case 4: return dbm_from_microvolts(level);
        case 5: return amplitude_db(level);
        case 6: return amplitude_db(level * field_per_microvolt);
        case 14: return watts_from_dbm(dbm_from_microvolts(level));
        // from a field strength
        case 7: return level - amplitude_db(field_per_microvolt);
        case 8: return dbm_from_field(level, mhz);
        case 9: return amplitude_ratio(level) / field_per_microvolt;
        case 15: return watts_from_dbm(dbm_from_field(level, mhz));
        // from dBuV
        case 10: return amplitude_ratio(level);
        case 11: return dbm_from_microvolts(amplitude_ratio(level));
        case 12: return level + amplitude_db(field_per_microvolt);
        case 16: return watts_from_dbm(dbm_from_microvolts(amplitude_ratio(level)));
        // from watts
        case 17: return dbm_from_watts(level);
        case 18:
            return microvolts_at_0_dbm * std::sqrt(mismatch) *
                   amplitude_ratio(dbm_from_watts(level));
        case 19: return field_from_dbm(dbm_from_watts(level), mhz);
        case 20: return dbuv_from_dbm(dbm_from_watts(level), mismatch);
        // 21 and 22 stay with the field strength, and 0 with the unit
        default: return level;
    }
}

}  // namespace

bool is_linear(Unit unit) {
    return unit == Unit::Microvolts || unit == Unit::MicrovoltsPerMetre || unit == Unit::Watts;
}

bool needs_frequency(Unit from, Unit to) {
    return is_field_strength(from) != is_field_strength(to);
}

float convert_level(Unit from, Unit to, float level, float frequency_mhz, float termination_ohms) {
    const int formula = formulas[static_cast<int>(from)][static_cast<int>(to)];
    const float input = from == Unit::MicrovoltsPerMetre ? stored(amplitude_db(level)) : level;
    const float result = stored(apply_formula(formula, input, frequency_mhz, termination_ohms));
    return to == Unit::MicrovoltsPerMetre ? stored(amplitude_ratio(result)) : result;
}

}  // namespace calcmain
