#pragma once

#include "kit/screen_settings.h"

/// The three calculators for calls that wait. Each shows its inputs one by one, complains of those
/// that are out of range, and goes on with them all the same.
namespace calcmain {

/// The menu settles on a drawn calculator, which runs with drawn inputs.
void demonstrate_queueing(kit::ScreenMode mode);

void show_queue_length(kit::ScreenMode mode, float traffic_erlangs, int circuits,
                       float holding_time_s);

void show_queued_circuits(kit::ScreenMode mode, float traffic_erlangs, float queue_time_s,
                          float holding_time_s);

void show_queued_traffic(kit::ScreenMode mode, int circuits, float queue_time_s,
                         float holding_time_s);

}  // namespace calcmain
