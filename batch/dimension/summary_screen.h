#pragma once

#include "batch/dimension/study.h"
#include "kit/screen_settings.h"

/// The parameters in force, shown on a cleared screen before each forecast.
namespace dimension {

void show_queued_summary(kit::ScreenMode mode, const Study& study, float previous_forecast);
void show_erlang_summary(kit::ScreenMode mode, const Study& study, float previous_forecast);

}  // namespace dimension
