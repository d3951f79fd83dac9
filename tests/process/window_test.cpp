/*
 * Runs real programs in a window and checks the colours on the screen, the keys that arrive and
 * the exit codes. Server and program work at their own pace, so colours and output are polled with
 * eventually, while exit codes come from waiting for the process. Which keys the probe received is
 * read from its error output, as a list of numbers.
 */
#ifdef PLANNER_HAS_WINDOW

#include <csignal>

#include "tests/process/terminal_run.h"
#include "tests/process/window_run.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

constexpr std::uint32_t red = 0xAA0000;

using Window = ProgramTest;

TEST_F(Window, ShowsThePictureAtFourToThreeWhateverItsSize) {
    // The probe's red area has its top right corner at the centre of the picture.
    WindowRun probe("probe");
    // Three points fix the corner: red just left of it, black to its right and black above. The
    // point (x, y) is itself the first one beyond the red.
    const auto has_red_corner_at = [&](int x, int y) {
        return eventually([&] {
            return probe.colour_at(x - 1, y) == red && probe.colour_at(x, y) == 0 &&
                   probe.colour_at(x - 1, y - 1) == 0;
        });
    };
    EXPECT_TRUE(has_red_corner_at(320, 240));
    // At 600 high the picture is 800 wide, which leaves margins of (1100 - 800) / 2 = 150. Its
    // centre is then at 550, 300 and the red starts at 150, both still within the 640 by 480
    // screen.
    probe.resize(1100, 600);
    EXPECT_TRUE(has_red_corner_at(550, 300));
    EXPECT_TRUE(eventually(
        [&] { return probe.colour_at(149, 300) == 0 && probe.colour_at(150, 300) == red; }));
}

TEST_F(Window, DeliversEveryKindOfKeyAndEndsOnCtrlBreak) {
    WindowRun probe("probe");
    probe.press({"A", "b", "Return", "Escape", "Up", "F1", "F10", "Insert", "shift+Tab",
                 "ctrl+Left", "ctrl+End", "ctrl+y", "BackSpace", "Delete", "ctrl+BackSpace"});
    // The keys arrive one by one, so the comparison below has to wait for the last number, 127.
    EXPECT_TRUE(eventually([&] { return probe.process().errors().ends_with("127 "); }));
    EXPECT_EQ(probe.process().errors(), "65 98 13 27 x72 x59 x68 x82 x15 x115 x117 25 8 x83 127 ");
    probe.press({"ctrl+Pause"});
    EXPECT_EQ(probe.process().wait(), 0) << probe.process().errors();
}

TEST_F(Window, ClosingItEndsTheProgram) {
    WindowRun probe("probe");
    probe.close();
    EXPECT_EQ(probe.process().wait(), 0) << probe.process().errors();
}

TEST_F(Window, EndsCleanlyHoweverLateTheDisplayComesToARequest) {
    WindowRun probe("late_probe");
    probe.press({"a", "b", "q"});
    EXPECT_EQ(probe.process().wait(), 0);
    EXPECT_EQ(probe.process().errors(), "97 98 ");
}

TEST_F(Window, ABreakEndsAProgramWhoseDisplayDoesNotAnswer) {
    WindowRun running("probe");
    running.server().signal(SIGSTOP);  // the system still accepts connections for it
    for (const bool by_key : {true, false}) {
        TerminalRun starting("probe", 25, [&] { running.use_display(); });
        // The socket shows that the program has got as far as turning to the display, so the break
        // does not come too early.
        ASSERT_TRUE(eventually([&] { return starting.process().has_socket(); }));
        if (by_key)
            starting.type("\003");
        else
            starting.process().signal(SIGTERM);
        ASSERT_TRUE(starting.ends_with(0));
    }
    // The server is still stopped, so this program too must end without an answer from it.
    running.process().signal(SIGTERM);
    EXPECT_EQ(running.process().wait(), 0) << running.process().errors();
}

TEST_F(Window, PowercalcIsWorkedByKeys) {
    WindowRun program("powercalc");
    constexpr std::uint32_t banner_blue = 0x0000AA;
    EXPECT_TRUE(eventually([&] { return program.colour_at(30, 40) == banner_blue; }));
    program.press({"Down", "Return", "Up", "Return"});
    EXPECT_EQ(program.process().wait(), 0) << program.process().errors();
    EXPECT_EQ(read_file("ELECDATA"), "400,400,230,\"NO \",\"AWG\"\r\n");
}

}  // namespace

#endif
