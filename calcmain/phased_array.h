#pragma once

#include <vector>

/// The far field of omnidirectional antennas in a row, equally spaced, each fed with the same
/// delay after its neighbour. Angles are in radians, from the line of the row.
namespace calcmain {

struct ArrayPhases {
    float separation;  ///< from one antenna to the next
    float delay;       ///< less than one turn
};

/// Whole wavelengths of delay are dropped.
ArrayPhases array_phases(float separation_wavelengths, float delay_wavelengths);

/// The part of a turn: a phase in wavelengths.
double turns(float phase);

/// The field as a share, 0 to 1, of all the antennas in phase. Needs at least one antenna.
double array_factor(const ArrayPhases& phases, float antennas, float angle);

/// The angles at which to sample a pattern, from 0 to the first one past a full turn: 500 steps a
/// turn, and more for the narrow lobes of a (finite) separation above 20 radians.
std::vector<float> pattern_angles(const ArrayPhases& phases);

}  // namespace calcmain
