/*
 * Shows the current values of running searches at fixed screen positions, so that each new
 * estimate is written over the last. The offered traffic step instead prints lines, after a wait.
 */
#include "traffic/progress.h"

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/picture.h"

namespace traffic::progress {

using namespace platform;

void show_circuit_estimate(int channels) {
    print_at(20, 10, "Current estimate of circuits");
    print_number(channels);
}

// Must start at the same position as show_circuit_estimate.
void erase_circuit_estimate() {
    print_blanks(20, 10, 43);
}

void show_capacity_estimate(float erlangs) {
    print_at(20, 6, format_picture("current estimate #####.## erlangs", erlangs));
}

void show_offered_traffic_step(float old_erlangs, float carried_erlangs, float new_erlangs) {
    wait_seconds(1);
    print_line("aguess" + plain_number(old_erlangs));
    print_line("actual carried" + plain_number(carried_erlangs));
    print_line("aguess" + plain_number(new_erlangs));
}

void show_split(int second_mode_channels) {
    print_at(18, 6, format_picture("looking at  ##### second mode channels", second_mode_channels));
}

// Shares its position with show_split, so each overwrites the start of the other's line.
void show_split_traffic(float erlangs) {
    print_at(18, 6, "traffic this itteration");
    print_number(erlangs);
}

}  // namespace traffic::progress
