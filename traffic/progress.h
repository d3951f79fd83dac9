#pragma once

/// The progress lines of the searches: all that this library knows of the screen.
namespace traffic::progress {

void show_circuit_estimate(int channels);
void erase_circuit_estimate();

void show_capacity_estimate(float erlangs);

/// Waits a second and prints three lines at the cursor.
void show_offered_traffic_step(float old_erlangs, float carried_erlangs, float new_erlangs);

void show_split(int second_mode_channels);
void show_split_traffic(float erlangs);

}  // namespace traffic::progress
