#pragma once

/// The electrical relations, in volts, amperes, watts and ohms. Every argument is at least 0, and a
/// divisor is above 0. They are worked in 64 bits, where no 32-bit input can make them overflow.
namespace powercalc {

/// One conductor's resistance, from its resistance per kilometre at the table's temperature.
double conductor_ohms(double ohms_per_km, double length_m, double celsius);
inline constexpr float table_celsius = 40;

enum class Connection { SinglePhase, Star, Delta };

/// The current in each line. A three-phase voltage is the one between two lines.
double line_current_from_volt_amps(Connection connection, double volts, double volt_amps);
double line_current_from_power(Connection connection, double volts, double power_factor,
                               double watts);

/// The reactive power of a load whose power factor is at most 1.
double vars_from_volt_amps(double power_factor, double volt_amps);
double vars_from_watts(double power_factor, double watts);

double dc_current_from_voltage(double volts, double watts);
double dc_voltage_from_current(double amps, double watts);
double dc_current_from_resistance(double ohms, double watts);
double dc_voltage_from_resistance(double ohms, double watts);
double dc_power_from_voltage(double volts, double ohms);
double dc_power_from_current(double ohms, double amps);

}  // namespace powercalc
