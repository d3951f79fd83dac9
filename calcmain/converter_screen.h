#pragma once

#include "calcmain/field_strength.h"
#include "kit/screen_settings.h"

/// The field-strength unit converter.
namespace calcmain {

/// Picks two units from their lists, and converts a drawn level from one into the other.
void demonstrate_converter(const kit::ColorConfigFile& settings);

/// Draws and shows a level: -50 to 49 in dBm, else up to 99.
float fs_demo_value(Unit unit);

/// Draws and shows a frequency from 1 to 1000 MHz, and waits a second.
float fs_demo_frequency();

/// Less than a milliwatt is shown in microwatts.
void show_converted_level(kit::ScreenMode mode, Unit unit, float level);

}  // namespace calcmain
