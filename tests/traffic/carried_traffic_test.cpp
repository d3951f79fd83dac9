#include "traffic/carried_traffic.h"

#include "tests/support/machine_test.h"

namespace {

using namespace traffic;

class OfferedFromCarried : public test_support::MachineTest {
protected:
    OfferedFromCarried() {
        host.on_pause = [this](const test_support::Pause&) { ++pauses; };
    }

    int pauses = 0;
};

TEST_F(OfferedFromCarried, SettlesOnTheUpperOfTheTwoTraffics) {
    EXPECT_NEAR(offered_from_carried_c(10, 5).value(), 7.82, 0.005);
    EXPECT_NEAR(offered_from_carried_c(100, 60).value(), 92.9, 0.05);
    EXPECT_NEAR(offered_from_carried_c(10, 3).value(), 8.96, 0.005);
}

TEST_F(OfferedFromCarried, ShowsEachPassAfterASecond) {
    // One channel serves A (1 - A) at once: from 0.375 erlang one step up gives 0.375375 *
    // 0.624625.
    EXPECT_FLOAT_EQ(offered_from_carried_c(1, 0.234375f).value(), 0.375375f);
    EXPECT_EQ(pauses, 1);
    EXPECT_NEAR(host.elapsed.count(), 1, 0.1);
    EXPECT_EQ(screen().row(1), "aguess .375");
    EXPECT_TRUE(screen().shows(2, 1, "actual carried .234468"));
    EXPECT_EQ(screen().row(3), "aguess .375375");
}

TEST_F(OfferedFromCarried, SaysAtOnceWhenNoTrafficMatches) {
    EXPECT_FALSE(offered_from_carried_c(10, 6));     // ten channels serve 5.50 at the most
    EXPECT_FALSE(offered_from_carried_c(1, 0.25f));  // starts on the rising side and moves away
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(screen().row(1), "");
}

}  // namespace
