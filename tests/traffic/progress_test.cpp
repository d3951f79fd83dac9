/*
 * Checks what the queueing searches leave on screen row 20: the channel search blanks its
 * estimate, the capacity search keeps its last one.
 */
#include "traffic/progress.h"

#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "traffic/queueing.h"

namespace {

using namespace traffic;

using QueueProgress = test_support::MachineTest;

TEST_F(QueueProgress, ChannelSearchErasesItsLine) {
    progress::show_circuit_estimate(14);
    EXPECT_TRUE(screen().shows(20, 10, "Current estimate of circuits 14 "));

    platform::print_at(20, 1, std::string(60, '*'));
    queued_channels_needed(10, 10, 120);
    // Only columns 10 to 52 are blanked; the stars on both sides must survive.
    EXPECT_EQ(screen().row(20), std::string(9, '*') + std::string(43, ' ') + std::string(8, '*'));
}

TEST_F(QueueProgress, CapacitySearchLeavesItsLastEstimate) {
    queued_capacity(12, 10, 120);
    EXPECT_TRUE(screen().shows(20, 6, "current estimate     8.90 erlangs"));
}

}  // namespace
