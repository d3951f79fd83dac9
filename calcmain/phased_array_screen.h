#pragma once

#include "kit/screen_settings.h"

/// The phased array of omnidirectional antennas.
namespace calcmain {

/// What is assumed of the array and its feeders.
void show_phased_array_notes();

/// The polar plot, with its scales and a sketch of the first two antennas.
void phased_array_pattern(float separation_wavelengths, float delay_wavelengths, float antennas,
                          kit::ScreenMode mode);

/// The pattern of a drawn array for six seconds, and a beep.
void demonstrate_phased_array(kit::ScreenMode mode);

}  // namespace calcmain
