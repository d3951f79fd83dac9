/*
 * Tries the terminal host with the probe, which writes the code of each key to the screen and to
 * standard error. The tests cover keys, breaks, crashes, resizing, job control and the fallback
 * when no display can be reached. Each one that types waits for "ready" first.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "tests/process/terminal_run.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

using Terminal = ProgramTest;

TEST_F(Terminal, DeliversTypedAheadKeysAndRingsTheBell) {
    TerminalRun probe("probe");
    ASSERT_TRUE(probe.shows("ready"));
    // F12, the second sequence, leaves no code. Octal 023 is Ctrl+S, 19, which must arrive as a
    // key and not halt the output. The last escape stands alone and must be told from the start of
    // a sequence.
    probe.type("b\033[A\033[24~\r\023\033");
    EXPECT_TRUE(probe.shows("98 x72 13 19 27"));
    EXPECT_NE(probe.output().find('\a'), std::string::npos);
    probe.type("q");
    EXPECT_TRUE(probe.ends_with(0));
}

TEST_F(Terminal, EveryBreakEndsAWaitNormally) {
    // 0 stands for Ctrl+C typed at the terminal; the others are sent as signals.
    for (const int signal : {0, SIGTERM, SIGHUP}) {
        TerminalRun probe("probe");
        ASSERT_TRUE(probe.shows("ready"));
        probe.type("w");
        ASSERT_TRUE(probe.shows("waiting"));
        if (signal == 0)
            probe.type("\003");
        else
            probe.process().signal(signal);
        EXPECT_TRUE(probe.ends_with(0)) << "signal " << signal;
    }
}

TEST_F(Terminal, TheBreakKeyActsBehindAnyNumberOfUnreadKeys) {
    TerminalRun probe("probe");
    ASSERT_TRUE(probe.shows("ready"));
    // The probe is waiting for an hour and reads no keys, so the break must be noticed behind
    // 200,000 of them.
    probe.type("w" + std::string(200'000, 'a') + "\003");
    EXPECT_TRUE(probe.ends_with(0));
}

TEST_F(Terminal, ALongPasteArrivesWhole) {
    TerminalRun probe("probe");
    ASSERT_TRUE(probe.shows("ready"));
    // The beep lets the keys pile up.
    probe.type("b" + times(10'000, "a\033[A") + "z");
    ASSERT_TRUE(eventually([&] {
        // Both streams are drained on each round, since a full one would block the probe. The
        // final z, 122, marks the end.
        probe.output();
        return probe.process().errors().ends_with("122 ");
    }));
    EXPECT_TRUE(probe.process().errors() == "98 " + times(10'000, "97 x72 ") + "122 ");
}

TEST_F(Terminal, IsRestoredAfterACrashOrAFatalSignal) {
    for (const int signal : {SIGABRT, SIGALRM, SIGUSR1, SIGXCPU, SIGTRAP, SIGRTMAX}) {
        TerminalRun probe("probe", 25, [] {
            // Keeps the deliberate crashes from leaving core files.
            const rlimit no_core_file{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core_file);
        });
        ASSERT_TRUE(probe.shows("ready"));
        if (signal == SIGABRT)
            probe.type("!");
        else
            probe.process().signal(signal);
        // The signal must still be what kills the process, after the terminal has been put back.
        ASSERT_TRUE(probe.ends_with(-signal)) << "signal " << signal;
    }
}

TEST_F(Terminal, TheEndOfInputEndsTheProgramAfterItsLastKey) {
    write_file("keys", "12");
    // Replaces the terminal as standard input by a file of two keys; the output still goes to the
    // terminal.
    TerminalRun probe("probe", 25, [] { ::dup2(::open("keys", O_RDONLY), STDIN_FILENO); });
    EXPECT_TRUE(probe.ends_with(0));
    EXPECT_EQ(probe.process().errors(), "49 50 ");
}

TEST_F(Terminal, AShortOneFollowsTheCursorAndIsRepaintedWhenResized) {
    TerminalRun probe("probe", 24);
    ASSERT_TRUE(probe.shows("ready"));
    probe.type("l");
    ASSERT_TRUE(probe.shows("108"));
    // The key l moves the cursor to row 25, one more than the terminal has, so the view shifts and
    // that row shows as 24. With 30 rows it is back at 25.
    EXPECT_EQ(probe.row(24), "108");

    probe.resize(30);
    EXPECT_TRUE(probe.shows("ready"));
    EXPECT_TRUE(eventually([&] { return probe.row(25) == "108"; }));
}

TEST_F(Terminal, IsGivenBackOnCtrlZAndPaintedAfreshAfterwards) {
    TerminalRun probe("probe");
    ASSERT_TRUE(probe.shows("ready"));
    probe.type("\032");
    // Leaving the alternate screen gives the user's own screen back.
    EXPECT_TRUE(
        eventually([&] { return probe.output().find("\033[?1049l") != std::string::npos; }));
    probe.process().signal(SIGCONT);
    EXPECT_TRUE(probe.shows("ready"));
}

TEST_F(Terminal, AStoppedJobIsEndedByKillWithoutComingBack) {
    // The job is killed either straight after Ctrl+Z or after it was resumed in the background.
    for (const std::string first : {"", "bg; wait %1; "}) {
        const std::string script =
            "set -m; \"$0\"; " + first + "kill %1; while kill -0 %1; do sleep .01; done";
        // bash takes the place of the probe in this process and starts the probe itself as a job,
        // through $0.
        TerminalRun shell("probe", 25, [&] {
            ::dup2(STDOUT_FILENO, STDERR_FILENO);  // where the shell looks for its terminal
            ::execlp("bash", "bash", "-c", script.c_str(), program_path("probe").c_str(), nullptr);
        });
        ASSERT_TRUE(shell.shows("ready"));
        shell.type("\032");
        ASSERT_TRUE(shell.ends_with(0)) << script;
    }
}

TEST_F(Terminal, IsUsedWhenThereIsNoSuchDisplay) {
    // Runs after the child has dropped its display variables, so this value stays.
    TerminalRun probe("probe", 25, [] { ::setenv("DISPLAY", "/nowhere:0", 1); });
    EXPECT_TRUE(probe.shows("ready"));
}

}  // namespace
