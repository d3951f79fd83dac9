/*
 * Drives the real programs through a pseudo-terminal, as a user would. Each test waits for a known
 * text before it types, then checks the screen, the exit status and the files left in the current
 * directory. The failure tests also read standard error.
 */
#include <sys/resource.h>

#include <filesystem>

#include "tests/process/terminal_run.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

// As a terminal sends them.
const std::string arrow_up = "\033[A";
const std::string arrow_down = "\033[B";
const std::string f10 = "\033[21~";

using RealProgram = ProgramTest;

TEST_F(RealProgram, TrafgenWritesAFile) {
    TerminalRun program("trafgen");
    ASSERT_TRUE(program.shows("BATCH TRAFFIC GENERATOR"));
    program.type(arrow_down + "\r30\r10\r25\rTrial\rtrial.trf\r");
    ASSERT_TRUE(program.shows("traffic file written"));
    program.type(" \r");
    EXPECT_TRUE(program.ends_with(0));
    // Only the start is compared: the quoted title, the next line and the first station, with CR
    // LF line ends.
    EXPECT_TRUE(read_file("trial.trf").starts_with("\"Trial\"\r\n6000\r\n\"Base  1\",29.05"));
}

TEST_F(RealProgram, DimensionShowsAndPrintsAForecast) {
    write_file("one.trf", "\"One site\"\n1000\n\"NORTH\",5\n");
    TerminalRun program("dimension");
    ASSERT_TRUE(program.shows("BATCH BASE STATION DIMENSIONING"));
    program.type(times(2, arrow_down) + "\rone.trf\r\r\r\r\r\r\r2000\r\r");
    // The file gives 5 for 1000, and 2000 was typed, so the second figure is 5 * 2000 / 1000 =
    // 10.00.
    ASSERT_TRUE(program.shows("NORTH                    5.00      10      10.00      17"));
    program.type("\r\r2000\r" + arrow_up + "\r\033");
    EXPECT_TRUE(program.ends_with(0));
    EXPECT_NE(read_file("printer.txt").find("Erlang B used"), std::string::npos);
    // The notice of where the printout went comes on standard error.
    EXPECT_NE(program.process().errors().find("printer.txt"), std::string::npos);
}

TEST_F(RealProgram, IntermodFindsAProduct) {
    // 2 * 450.1 - 450 falls on the first receiver, and nothing else of order 3 falls on one.
    TerminalRun program("intermod");
    ASSERT_TRUE(program.shows("INTERMODULATION CALCULATIONS"));
    // Escape O Q is F2 in the form without a bracket, so both styles of function key are tried
    // here.
    program.type("\033OQ3\r\r450\r.1\r2\r.2\r" + f10 + "p");
    ASSERT_TRUE(program.shows("Select Depth of run"));
    EXPECT_TRUE(program.shows("Total HARMONIC intermod products found 1"));
    program.type("0\rn\r");
    EXPECT_TRUE(program.ends_with(0));
}

TEST_F(RealProgram, PowercalcComputesACurrent) {
    TerminalRun program("powercalc");
    ASSERT_TRUE(program.shows("POWER CALCULATIONS"));
    program.type(arrow_up + "\r" + arrow_down + "\r12\r\r60\r");
    // 60 / 12 = 5.
    ASSERT_TRUE(program.shows("DC CURRENT IS       5.00"));
    program.type(arrow_down + "\r\r");
    EXPECT_TRUE(program.ends_with(0));
}

TEST_F(RealProgram, MathcalcCountsCombinations) {
    TerminalRun program("mathcalc");
    ASSERT_TRUE(program.shows("MATHEMATICAL CALCULATIONS"));
    program.type(times(2, arrow_down) + "\r5\r2\r");
    // Two out of five: 5 * 4 / 2 = 10.
    ASSERT_TRUE(program.shows("COMBINATIONS ARE   10"));
    program.type(arrow_down + "\r");
    EXPECT_TRUE(program.ends_with(0));
}

TEST_F(RealProgram, CalcmainShowsItsFirstScreensUntilTheBreakKey) {
    TerminalRun program("calcmain");
    ASSERT_TRUE(program.shows("MOBILE NETWORK PLANNER  v 3.0"));
    ASSERT_TRUE(program.shows("* UNITS CONVERSION"));
    // Ctrl+C, which counts as a normal end and so gives status 0.
    program.type("\003");
    EXPECT_TRUE(program.ends_with(0));
}

TEST_F(RealProgram, AMissingFileIsReportedOnceTheTerminalIsRestored) {
    // Without this file the program fails at its start with error 53.
    std::filesystem::remove("Col$");
    TerminalRun program("intermod");
    EXPECT_TRUE(program.ends_with(1));
    // Nothing may come before the message on standard error. The status and the restored terminal
    // have already been checked by ends_with.
    EXPECT_TRUE(program.process().errors().starts_with("Error 53 at pgm-ctr: "));
    EXPECT_TRUE(program.process().errors().ends_with("\nCol$: No such file or directory\n"));
}

// Each program is made to save over an existing file while writing is cut short. It must name the
// file, exit with 1 and leave the old content unchanged.
TEST_F(RealProgram, AFailedWriteLeavesTheOldFileWholeAndIsReported) {
    const struct {
        const char *program, *title, *file;
        std::string keys;
    } cases[] = {
        {"powercalc", "POWER CALCULATIONS", "ELECDATA", arrow_down + "\r"},
        {"dimension", "DIMENSIONING", "datainx.cel",
         times(2, arrow_down) + "\rexample.trf\r\r30\r\r\r\r"},
        {"trafgen", "GENERATOR", "example.trf", arrow_down + "\r30\r10\r25\rTrial\rexample.trf\r"},
    };
    for (const auto& c : cases) {
        const std::string before = read_file(c.file);
        TerminalRun program(c.program, 25, [] {
            // A regular file may not grow past five bytes, so saving fails part way. The limit
            // does not touch the terminal or the pipe. Its signal, SIGXFSZ, kills by default,
            // which would give a negative status instead of the expected 1.
            const rlimit five_bytes{5, 5};
            ::setrlimit(RLIMIT_FSIZE, &five_bytes);
        });
        ASSERT_TRUE(program.shows(c.title));
        program.type(c.keys);
        EXPECT_TRUE(program.ends_with(1)) << c.program;
        EXPECT_NE(program.process().errors().find(c.file), std::string::npos) << c.program;
        EXPECT_EQ(read_file(c.file), before);
    }
}

}  // namespace
