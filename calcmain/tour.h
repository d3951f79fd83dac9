#pragma once

#include "kit/screen_settings.h"

/// One lap of the tour, in the two halves that its restart point divides it into. Both need the
/// graphics mode, and neither reads a key.
namespace calcmain {

/// From the title to the notes on phased arrays.
void tour_to_restart_point(const kit::ColorConfigFile& settings);

/// From the phased-array example to the cable selection.
void tour_from_restart_point(const kit::ColorConfigFile& settings);

}  // namespace calcmain
