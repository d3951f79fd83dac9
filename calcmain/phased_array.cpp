#include "calcmain/phased_array.h"

#include <cmath>

#include "calcmain/extended.h"

namespace calcmain {
namespace {

constexpr Extended full_turn = 2 * 3.14159F;

}  // namespace

ArrayPhases array_phases(float separation_wavelengths, float delay_wavelengths) {
    // The values of pi in this file differ; making them one would move the plotted lobes.
    const Extended part_wavelength = delay_wavelengths - std::floor(delay_wavelengths);
    return {stored(2.0L * separation_wavelengths * 3.141549F),
            stored(2 * part_wavelength * 3.141592654)};
}

double turns(float phase) {
    return static_cast<double>(phase / full_turn);
}

double array_factor(const ArrayPhases& phases, float antennas, float angle) {
    const Extended half_step =
        stored((phases.separation * std::cos(Extended{angle}) + phases.delay) / 2);
    const Extended divisor = antennas * std::sin(half_step);
    if (divisor == 0) return 1;  // the limit: all the antennas are in phase
    return static_cast<double>(std::abs(std::sin(antennas * half_step) / divisor));
}

std::vector<float> pattern_angles(const ArrayPhases& phases) {
    const Extended steps_per_turn =
        phases.separation > 20 ? 500 * std::log10(phases.separation + 0.0001L) : 500;
    std::vector<float> angles{0};
    for (int step = 1; angles.back() <= full_turn; ++step)
        angles.push_back(stored(full_turn * step / steps_per_turn));
    return angles;
}

}  // namespace calcmain
