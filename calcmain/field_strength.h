#pragma once

/// A received signal level as a power, a terminal voltage or a field strength.
namespace calcmain {

/// Numbered as the converter lists them.
enum class Unit { Dbm = 1, Microvolts, DbuvPerMetre, MicrovoltsPerMetre, Dbuv, Watts };

inline constexpr float standard_termination_ohms = 50;

/// Whether a level in this unit must be above 0, having a logarithm taken of it.
bool is_linear(Unit unit);

/// Only a conversion between a field strength and a level at the terminals does.
bool needs_frequency(Unit from, Unit to);

/// The level in another unit. The frequency must be above 0 where it is needed. Conversions from
/// voltage to power, and between power and field strength, take no account of the termination.
/// From power to field strength and back is 0.17 dB out: each way has its own constant.
float convert_level(Unit from, Unit to, float level, float frequency_mhz,
                    float termination_ohms = standard_termination_ohms);

}  // namespace calcmain
