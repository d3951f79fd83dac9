/*
 * Runs small program bodies against a scripted host and checks how they end: the exit code, the
 * screen and the report left for the user. Further tests cover nested error points, the printer
 * file, the frame rate, the clock and the random sequence. Time is the host's own elapsed count,
 * so waits can be measured exactly.
 */
#include "platform/program.h"

#include <bit>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/machine_test.h"
#include "tests/support/program_run.h"

namespace {

using namespace platform;
using namespace test_support;

using Program = ProgramTest;

TEST_F(Program, AnUnhandledErrorIsShownReportedAndExitsWithOne) {
    const ProgramRun program([] { open_for_reading("absent.dat"); });
    EXPECT_EQ(program.exit_code(), 1);
    EXPECT_TRUE(program.screen().shows(2, 1, "Error 53 at pgm-ctr: "));
    // The report repeats the message from the screen, then adds the file and the system's reason.
    EXPECT_EQ(program.report(),
              program.screen().row(2) + "\nabsent.dat: No such file or directory\n");
}

TEST_F(Program, AnErrorPointTakesOnlyRunErrors) {
    // Only the first case raises a run error. Restart and the end of the program must pass the
    // error point without running its handler.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] { move_cursor(0, 0); }, true}, {[] { throw Restart{}; }, false}, {end_program, false}};
    for (const auto& c : cases) {
        bool handled = false;
        const ProgramRun program([&] { set_error_point(c.first, [&] { handled = true; }); });
        EXPECT_EQ(handled, c.second);
        EXPECT_EQ(program.exit_code(), 0);
        EXPECT_EQ(program.report(), "");
    }
}

TEST(ErrorPoint, OnceClearedLeavesTheErrorToTheCallersPoint) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto fail = []() -> int { throw RunError(ErrorCode::Overflow, ""); };
    const auto inner = [&] {
        // Inside clear_error_point the handler returning 1 is out of force, so the error reaches
        // the outer one and the result is 2.
        return set_error_point([&] { return clear_error_point(fail); }, [] { return 1; });
    };
    EXPECT_EQ(set_error_point(inner, [] { return 2; }), 2);
}

TEST_F(Program, TheBreakKeyEndsAWaitAndWhatWasPrintedIsKept) {
    ScriptedHost host;
    // The break arrives during the wait's first pause, so the line after the wait must not be
    // reached.
    host.on_pause = [&](const Pause&) { host.press_break(); };
    const Outcome outcome = run_program_on(host, [] {
        printer_text("unfinished");
        wait_seconds(1);
        ADD_FAILURE() << "the program went on";
    });
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_NE(outcome.report.find("printer.txt"), std::string::npos);
    // The unfinished line is closed with a line end when the file is kept.
    EXPECT_EQ(read_file("printer.txt"), "unfinished\r\n");
}

TEST_F(Program, APrintoutIsNotAnnouncedWhenNothingWasWritten) {
    // Writes to /dev/full fail as if the disk were full.
    std::filesystem::create_symlink("/dev/full", "printer.txt");
    const ProgramRun program([] { printer_line("lost"); });
    EXPECT_EQ(program.exit_code(), 1);
    EXPECT_EQ(program.report().find("output went"), std::string::npos);
}

TEST_F(Program, PrintingShowsAtMostSixtyFramesASecond) {
    struct CountingHost : ScriptedHost {
        void show(const host::Frame&) override { ++frames; }
        int frames = 0;
    } host;
    run_program_on(host, [&] {
        for (int i = 0; i < 1000; ++i) {
            // A thousand steps of one millisecond make one second of host time, hence about 60
            // frames.
            host.elapsed += std::chrono::milliseconds(1);
            print_number(i);
        }
    });
    EXPECT_NEAR(host.frames, 60, 1);
}

using Clock = MachineTest;

TEST_F(Clock, WaitsAndSoundsAreCountedInTicks) {
    // About 18.2 ticks make a second. Half a second is 9.1 ticks and waits 9; a tone of 2 ticks
    // lasts 0.11 seconds.
    const auto ticks = [&] { return host.elapsed.count() * 1193182 / 65536; };
    wait_seconds(0);
    EXPECT_EQ(ticks(), 0);
    wait_seconds(0.5);
    EXPECT_NEAR(ticks(), 9, 0.01);
    beep();
    play_tone(400, 2);
    EXPECT_NEAR(ticks(), 17, 0.01);

    ASSERT_EQ(host.tones.size(), 2U);
    EXPECT_NEAR(host.tones[0].hertz, 799.7, 0.05);
    EXPECT_NEAR(host.tones[0].seconds, 0.25, 0.005);
    EXPECT_NEAR(host.tones[1].seconds, 0.11, 0.001);
    // One second more than a day is refused.
    EXPECT_EQ(error_number_of([] { wait_seconds(86401); }), 5);
    EXPECT_EQ(error_number_of([] { play_tone(36, 1); }), 5);
}

TEST_F(Clock, TellsTheDateAndTheTimeOfDay) {
    EXPECT_EQ(date_text(), "03-07-2001");
    // Noon, with a tolerance just over one tick of 0.055 seconds.
    EXPECT_NEAR(seconds_since_midnight(), 43200, 0.06);
}

using Random = MachineTest;

TEST_F(Random, StartsFromTheSameSeedInEveryRun) {
    EXPECT_EQ(next_random(), 0xF7F77BFC / 0x1p32);
    EXPECT_EQ(next_random(), 0x33A35BEC / 0x1p32);
    EXPECT_EQ(next_random(), 0x84FEFFA2 / 0x1p32);
    // Zero repeats the last number without advancing.
    EXPECT_EQ(next_random(0), 0x84FEFFA2 / 0x1p32);
    // A negative argument reseeds from its bits. These are the bits of the first number, so the
    // second one follows.
    EXPECT_EQ(next_random(std::bit_cast<float>(0xF7F77BFC)), 0x33A35BEC / 0x1p32);
}

}  // namespace
