#pragma once

/// Thin dipoles in free space. Lengths and frequencies must be above 0.
namespace calcmain {

float half_wavelength_m(float frequency_mhz);

struct MutualImpedance {
    float separation_m;  ///< as used: at least a tenth of a millimetre
    double resistance_ohms;
    double reactance_ohms;
    float coupling;  ///< 10 ln(|Z| / 73): the natural logarithm, though it is added to decibels
};

/// Two parallel dipoles of one length, side by side with a vertical offset (induced-EMF method).
MutualImpedance dipole_mutual_impedance(float separation_m, float offset_m, float frequency_mhz,
                                        float length_m);

/// The radiated power, in ohms, towards the direction whose cosine is x (between -1 and 1, both
/// left out), of a dipole that is twice `half_length_radians` long.
float radiation_integrand(float x, float half_length_radians);

/// The integrand summed from -0.999 to 0.999 by Simpson's rule over 222 intervals.
float simpson_radiation_resistance(float half_length_radians);

struct DipoleFigures {
    float radiation_resistance_ohms;
    float input_resistance_ohms;  ///< very large, but finite, when fed at a null of the current
    float gain_db;                ///< the input resistance against the half-wave dipole's
};

/// Below 0.2 wavelengths the short-dipole formulas take the place of the integration.
/// The figures hold for short dipoles and near a half wave, and not at all from one wavelength up:
/// at 1.5 wavelengths the input resistance comes out as 4.7E16 ohms, where the truth is about 105.
DipoleFigures dipole_impedance_gain(float length_m, float frequency_mhz);

/// The field strength in dBuV/m at a dipole that is coupled by that many decibels to a transmitter.
float coupled_field_strength(float erp_watts, float coupling_db, float frequency_mhz);

}  // namespace calcmain
