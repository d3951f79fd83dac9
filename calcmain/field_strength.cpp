/*
 * Converts a signal level between units by looking up a formula for the pair and evaluating it in
 * extended precision. Field strengths pass through the formulas in dBuV/m, so convert_level takes
 * the logarithm of a level in uV/m beforehand and undoes it afterwards. Formulas to and from watts
 * go by way of dBm, rounded to 32 bits on the way. The input is not checked here; is_linear and
 * needs_frequency tell callers which values must be above 0.
 */
#include "calcmain/field_strength.h"

#include <array>

#include "calcmain/decibels.h"

namespace calcmain {
namespace {

// clang-format off
enum Formula {
    Unchanged,
    DbmToUv, DbmToField, DbmToDbuv, DbmToWatts,
    UvToDbm, UvToField, UvToDbuv, UvToWatts,
    FieldToDbm, FieldToUv, FieldToDbuv, FieldToWatts,
    DbuvToDbm, DbuvToUv, DbuvToField, DbuvToWatts,
    WattsToDbm, WattsToUv, WattsToField, WattsToDbuv,
};

using ConversionMatrix = std::array<std::array<Formula, 6>, 6>;

/// The formula that converts the unit of the row into the unit of the column, in the order of Unit.
constexpr ConversionMatrix formulas{{
    {Unchanged,    DbmToUv,      DbmToField,   DbmToField,   DbmToDbuv,    DbmToWatts},
    {UvToDbm,      Unchanged,    UvToField,    UvToField,    UvToDbuv,     UvToWatts},
    {FieldToDbm,   FieldToUv,    Unchanged,    Unchanged,    FieldToDbuv,  FieldToWatts},
    {FieldToDbm,   FieldToUv,    Unchanged,    Unchanged,    FieldToDbuv,  FieldToWatts},
    {DbuvToDbm,    DbuvToUv,     DbuvToField,  DbuvToField,  Unchanged,    DbuvToWatts},
    {WattsToDbm,   WattsToUv,    WattsToField, WattsToField, WattsToDbuv,  Unchanged},
}};
// clang-format on

// One milliwatt in 50 ohms, to the two precisions that the formulas use.
constexpr Extended microvolts_at_0_dbm = 223607;
// 0.001 W in 50 ohms is the square root of 0.05, or 0.223607 V.
constexpr Extended short_microvolts_at_0_dbm = 100000.0L * 2.23607F;

// A half-wave dipole at 1 MHz.
constexpr Extended field_at_0_dbm = 1000.0L * 5.56764F;
constexpr Extended microvolts_per_field = 39.3924F;
// This is 39.3924 / 223607: the microvolts that 1 uV/m gives at 1 MHz, as a share of those at 0
// dBm.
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

// The same power makes a higher voltage across a larger resistance: 0 dBm is 106.99 dBuV in 50
// ohms, and 1.76 dB more in 75 ohms, where the mismatch is 1.5.
Extended dbuv_from_dbm(Extended dbm, Extended mismatch) {
    return amplitude_db(short_microvolts_at_0_dbm * amplitude_ratio(dbm)) + power_db(mismatch);
}

Extended watts_from_dbm(Extended dbm) {
    return power_ratio(dbm) / 1000;
}

/// Field strengths come and go in dBuV/m.
Extended apply_formula(Formula formula, Extended level, Extended mhz, Extended ohms) {
    const Extended mismatch = ohms / standard_termination_ohms;
    // At 100 MHz in 50 ohms this is 100 / 39.3924, or 2.54, so the field strength in dBuV/m stands
    // 8.09 dB above the terminal voltage in dBuV. At 0 MHz it is 0, which the formulas that use it
    // must not meet.
    const Extended field_per_microvolt = mhz / microvolts_per_field / std::sqrt(mismatch);
    switch (formula) {
        // 1 mW across R ohms is sqrt(0.001 R) volts, or sqrt(1e9 R) microvolts.
        case DbmToUv: return amplitude_ratio(level) * std::sqrt(1e9L * ohms);
        case DbmToField: return field_from_dbm(level, mhz);
        case DbmToDbuv: return dbuv_from_dbm(level, mismatch);
        case DbmToWatts: return watts_from_dbm(level);
        case UvToDbm: return dbm_from_microvolts(level);
        case UvToDbuv: return amplitude_db(level);
        case UvToField: return amplitude_db(level * field_per_microvolt);
        case UvToWatts: return watts_from_dbm(dbm_from_microvolts(level));
        case FieldToDbuv: return level - amplitude_db(field_per_microvolt);
        case FieldToDbm: return dbm_from_field(level, mhz);
        case FieldToUv: return amplitude_ratio(level) / field_per_microvolt;
        case FieldToWatts: return watts_from_dbm(dbm_from_field(level, mhz));
        case DbuvToUv: return amplitude_ratio(level);
        case DbuvToDbm: return dbm_from_microvolts(amplitude_ratio(level));
        case DbuvToField: return level + amplitude_db(field_per_microvolt);
        case DbuvToWatts: return watts_from_dbm(dbm_from_microvolts(amplitude_ratio(level)));
        case WattsToDbm: return dbm_from_watts(level);
        case WattsToUv:
            return microvolts_at_0_dbm * std::sqrt(mismatch) *
                   amplitude_ratio(dbm_from_watts(level));
        case WattsToField: return field_from_dbm(dbm_from_watts(level), mhz);
        case WattsToDbuv: return dbuv_from_dbm(dbm_from_watts(level), mismatch);
        case Unchanged: break;
    }
    return level;
}

}  // namespace

bool is_linear(Unit unit) {
    return unit == Unit::Microvolts || unit == Unit::MicrovoltsPerMetre || unit == Unit::Watts;
}

bool needs_frequency(Unit from, Unit to) {
    return is_field_strength(from) != is_field_strength(to);
}

float convert_level(Unit from, Unit to, float level, float frequency_mhz, float termination_ohms) {
    // Units count from 1 and the table from 0: watts (6) to dBuV (5) reads row 5, column 4, which
    // is WattsToDbuv. The index is not checked, so a new unit needs its own row and column.
    const Formula formula = formulas[static_cast<int>(from) - 1][static_cast<int>(to) - 1];
    // 1000 uV/m goes in as 60 dBuV/m; a level of 0 has no logarithm.
    const float input = from == Unit::MicrovoltsPerMetre ? stored(amplitude_db(level)) : level;
    const float result = stored(apply_formula(formula, input, frequency_mhz, termination_ohms));
    return to == Unit::MicrovoltsPerMetre ? stored(amplitude_ratio(result)) : result;
}

}  // namespace calcmain
