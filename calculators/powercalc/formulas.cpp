/*
 * Works out cable resistance, line currents, reactive power and the DC relations as pure functions
 * that share no state. The versions that start from watts divide by the power factor to get
 * volt-amperes, then hand over to the volt-ampere versions.
 */
#include "calculators/powercalc/formulas.h"

#include <cmath>
#include <numbers>

namespace powercalc {

double conductor_ohms(double ohms_per_km, double length_m, double celsius) {
    // Both constants are 32-bit values widened in the product; as doubles they would change the
    // last digits of the result.
    constexpr float km_per_metre = 0.001f;
    constexpr float copper_rise_per_degree = 0.00393f;
    // The correction is 1 at the table's 40 degrees; at 90 it is 1 + 0.00393 * 50, about 1.1965.
    const double correction = 1 + copper_rise_per_degree * (celsius - table_celsius);
    return km_per_metre * length_m * correction * ohms_per_km;
}

double line_current_from_volt_amps(Connection connection, double volts, double volt_amps) {
    // Star and delta share one factor because volts is the line-to-line voltage: 10,000 VA at 400
    // V gives about 14.4 A.
    const double phase_factor = connection == Connection::SinglePhase ? 1 : std::numbers::sqrt3;
    return volt_amps / (phase_factor * volts);
}

double line_current_from_power(Connection connection, double volts, double power_factor,
                               double watts) {
    return line_current_from_volt_amps(connection, volts, watts / power_factor);
}

double vars_from_volt_amps(double power_factor, double volt_amps) {
    // A power factor of 0.8 leaves 0.6 of the volt-amperes; above 1 the root would be NaN.
    return volt_amps * std::sqrt(1 - power_factor * power_factor);
}

double vars_from_watts(double power_factor, double watts) {
    return vars_from_volt_amps(power_factor, watts / power_factor);
}

double dc_current_from_voltage(double volts, double watts) {
    return watts / volts;
}

double dc_voltage_from_current(double amps, double watts) {
    return watts / amps;
}

double dc_current_from_resistance(double ohms, double watts) {
    return std::sqrt(watts / ohms);
}

double dc_voltage_from_resistance(double ohms, double watts) {
    return std::sqrt(ohms * watts);
}

double dc_power_from_voltage(double volts, double ohms) {
    return volts * volts / ohms;
}

double dc_power_from_current(double ohms, double amps) {
    return amps * amps * ohms;
}

}  // namespace powercalc
