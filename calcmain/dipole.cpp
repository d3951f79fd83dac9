#include "calcmain/dipole.h"

#include <algorithm>
#include <numbers>

#include "calcmain/decibels.h"
#include "calcmain/field_strength.h"
#include "calcmain/trig_integrals.h"

namespace calcmain {
namespace {

constexpr Extended wavelength_at_1_mhz = 300;
constexpr Extended half_wave_ohms = 73;

// Each calculation keeps the pi that its figures have always had. The mutual impedance is shown to
// eight decimals, so a better pi would change it; near a null of the feed current the input
// resistance hangs on the last bits of the wave number, which therefore takes the exact one.
constexpr Extended mutual_impedance_pi = 3.14159F;
constexpr Extended pattern_pi = 3.14159265;
constexpr Extended exact_pi = std::numbers::pi_v<Extended>;

Extended squared(Extended value) {
    return value * value;
}

/// The integrals of the two paths to a point of the other dipole, added and subtracted.
struct PathIntegrals {
    Extended cosine_sum;
    Extended cosine_difference;
    Extended sine_sum;
    Extended sine_difference;
};

PathIntegrals path_integrals(Extended wave_number, Extended separation, Extended height) {
    // One of the two is a difference of nearly equal lengths, which 32 bits would cancel to 0.
    const Extended slant = std::sqrt(squared(separation) + squared(height));
    const float upward = stored(wave_number * (slant + height));
    const float downward = stored(wave_number * (slant - height));

    const Extended cosine_up = cosine_integral(upward);
    const Extended cosine_down = cosine_integral(downward);
    const Extended sine_up = sine_integral(upward);
    const Extended sine_down = sine_integral(downward);
    return {cosine_up + cosine_down, cosine_up - cosine_down, sine_up + sine_down,
            sine_up - sine_down};
}

/// What is left of the half length when quarter wavelengths have been taken off: at least one, and
/// then as many as leave something over.
float feed_point_offset_m(float length_m, float frequency_mhz) {
    const Extended half = length_m / 2;
    const Extended quarter = stored(wavelength_at_1_mhz / 4 / frequency_mhz);
    const Extended taken_off = std::max(std::ceil(half / quarter) - 1, 1.0L);
    return stored(half - taken_off * quarter);
}

DipoleFigures with_gain(float radiation_ohms, float input_ohms) {
    return {radiation_ohms, input_ohms, stored(power_db(input_ohms / half_wave_ohms))};
}

}  // namespace

float half_wavelength_m(float frequency_mhz) {
    return stored(wavelength_at_1_mhz / 2 / frequency_mhz);
}

MutualImpedance dipole_mutual_impedance(float separation_m, float offset_m, float frequency_mhz,
                                        float length_m) {
    constexpr Extended impedance_factor = 15;  // that of free space over 8 pi
    const float separation = std::max(separation_m, 0.0001F);
    const Extended wave_number =
        stored(2 * mutual_impedance_pi * frequency_mhz / wavelength_at_1_mhz);

    const Extended offset = offset_m;
    const PathIntegrals level = path_integrals(wave_number, separation, offset);
    const PathIntegrals below = path_integrals(wave_number, separation, offset - length_m);
    const PathIntegrals above = path_integrals(wave_number, separation, offset + length_m);
    const auto along_dipole = [&](Extended PathIntegrals::*term) {
        return impedance_factor * (2 * level.*term - below.*term - above.*term);
    };

    const Extended in_phase = std::cos(wave_number * offset);
    const Extended quadrature = std::sin(wave_number * offset);
    const auto resistance =
        static_cast<double>(in_phase * along_dipole(&PathIntegrals::cosine_sum) +
                            quadrature * along_dipole(&PathIntegrals::sine_difference));
    const auto reactance =
        static_cast<double>(quadrature * along_dipole(&PathIntegrals::cosine_difference) -
                            in_phase * along_dipole(&PathIntegrals::sine_sum));
    return {separation, resistance, reactance,
            stored(10 * std::log(std::hypot(resistance, reactance) / half_wave_ohms))};
}

float radiation_integrand(float x, float half_length_radians) {
    const Extended direction = x;
    const Extended half_length = half_length_radians;
    const Extended own_pattern = std::cos(half_length * direction) - std::cos(half_length);
    const Extended half_wave_pattern = std::cos(pattern_pi * direction / 2);
    return stored(30 * (squared(own_pattern) / (1 + direction) +
                        squared(half_wave_pattern) / (1 - direction)));
}

float simpson_radiation_resistance(float half_length_radians) {
    constexpr float limit = 0.999F;
    constexpr Extended step = 0.009F;
    constexpr int intervals = 222;
    float odd_sum = 0;
    float even_sum = 0;
    for (int point = 1; point < intervals; ++point) {
        float& sum = point % 2 == 0 ? even_sum : odd_sum;
        sum += radiation_integrand(stored(step * point - limit), half_length_radians);
    }
    const Extended first = radiation_integrand(-limit, half_length_radians);
    const Extended last = radiation_integrand(limit, half_length_radians);
    return stored(step / 3 * (first + 4 * odd_sum + 2 * even_sum + last));
}

DipoleFigures dipole_impedance_gain(float length_m, float frequency_mhz) {
    if (length_m < wavelength_at_1_mhz * 0.2L / frequency_mhz) {
        const Extended wavelengths = Extended{frequency_mhz} * length_m / wavelength_at_1_mhz;
        return with_gain(stored(790 * squared(wavelengths)), stored(197 * squared(wavelengths)));
    }
    const Extended wave_number = stored(2 * exact_pi * frequency_mhz / wavelength_at_1_mhz);
    const float radiation_ohms = simpson_radiation_resistance(stored(length_m * wave_number / 2));
    const Extended feed_current =
        std::cos(wave_number * feed_point_offset_m(length_m, frequency_mhz));
    return with_gain(radiation_ohms, stored(radiation_ohms / squared(feed_current)));
}

float coupled_field_strength(float erp_watts, float coupling_db, float frequency_mhz) {
    const float received_watts = stored(erp_watts * power_ratio(coupling_db));
    return convert_level(Unit::Watts, Unit::DbuvPerMetre, received_watts, frequency_mhz);
}

}  // namespace calcmain
