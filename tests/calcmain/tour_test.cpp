/*
 * Runs the whole unattended tour and compares the screen at each pause with a table of the first
 * lap. The program is stopped by a break at a chosen pause, and a callback can raise an error, ask
 * for a restart or remove a file at any pause before that. The tests rely on the pseudo-random
 * choices being the same in every run, so any added or dropped draw or pause shifts the table. A
 * last test calls the two halves of the tour directly for many laps.
 */
#include "calcmain/tour.h"

#include <cmath>
#include <filesystem>

#include "calcmain/calcmain.h"
#include "platform/console.h"
#include "tests/support/machine_test.h"
#include "tests/support/program_run.h"

namespace {

using namespace platform;
using namespace test_support;

// One expected pause: its length in whole seconds, and a text with the row and column where it
// starts.
struct Sight {
    int seconds;
    int row;
    int column;
    std::string_view text;
};

/// Every pause of the first lap, and something that is on the screen during it.
constexpr Sight first_lap[] = {
    {2, 7, 26, "MOBILE NETWORK PLANNER  v 3.0"},
    {1, 20, 37, "* EXIT"},
    {5, 8, 30, "* UNITS CONVERSION"},
    {2, 9, 20, "* dBm"},
    {2, 14, 20, "* watts"},
    {2, 14, 45, "* watts"},
    {2, 10, 45, "* uV"},
    {5, 20, 5, "watts      51  =  50497576.00   uV"},

    {5, 21, 36, "* EXIT"},
    {5, 13, 26, "* MICROWAVE LINK CALCULATIONS"},
    {1, 12, 10, "Path distance in kilometers :     9 "},
    {1, 14, 43, " 43 "},
    {1, 15, 43, " 1 "},
    {1, 10, 50, "Line of sight    31.2 km"},
    {6, 19, 10, "Path loss in dB is    105.1"},
    {5, 13, 5, "Climatic factor:         1 "},
    {5, 14, 5, "Terrain factor:          4 "},
    {1, 12, 43, " 201             * NON-DIVERSITY"},
    {4, 18, 5, "Percentage Probabilty of outage  0.00000000 %"},

    {5, 21, 36, "* EXIT"},
    {5, 19, 24, "* ANTENNA COUPLING CALCULATIONS"},
    {6, 6, 50, "ANTENNA COUPLING"},
    {8, 2, 20, "ANTENNA MUTUAL IMPEDANCE"},
    {1, 18, 27, "* RETURN TO SUB-MENU"},
    {5, 12, 15, "* NEAR-FIELD RECEIVED POWER(HALF"},
    {4, 18, 27, "  RETURN TO SUB-MENU"},
    {1, 13, 57, " 14 "},
    {1, 14, 57, " 8 "},
    {1, 15, 57, " 671 "},
    {1, 16, 57, " 83 "},
    {8, 22, 10, "Field Strength    127.39 dBuV/m"},

    {5, 21, 36, "* EXIT"},
    {5, 15, 28, "* PHASED ANTENNA ARRAYS"},
    {10, 4, 28, "PHASED OMNI ANTENNA ARRAY"},
    {6, 1, 36, "  6.00        Separation=    3.35 wavelengths"},
    {0, 2, 50, "Ant 2 Delayed 0.467 wavelengths"},  // the beep

    {1, 17, 25, "*  EXIT"},
    {5, 15, 25, "*  NON-QUEUEING TRAFFIC"},
    {1, 20, 36, "* EXIT"},
    {5, 10, 19, "* CALCULATE OFFERED TRAFFIC FROM MEASURED"},
    {4, 10, 43, " 44.38085 "},
    {4, 12, 56, "* ERLANG B"},
    {6, 19, 15, "Offered Traffic =    50.77                            "},

    {1, 17, 25, "*  EXIT"},
    {5, 13, 25, "*  QUEUEING TRAFFIC"},
    {4, 16, 31, "* RETURN TO SUB-MENU"},
    {4, 12, 19, "* CIRCUITS FOR GIVEN QUEUE AND TRAFFIC"},
    {1, 12, 29, " 98 "},
    {1, 14, 43, " 2 "},
    {1, 16, 43, " 32 "},
    {8, 19, 15, "THE NUMBER OF CIRCUITS REQD   105"},

    {1, 18, 37, "* EXIT"},
    {5, 10, 31, "* CABLE SELECTION"},
    {1, 5, 4, "* SINGLE CABLE"},
    {1, 13, 4, "* CABLE PAIR - Unprotected in Ground"},
    {6, 6, 50, "Current carried  20"},
};
// The number of pauses in a lap; adding it to a place gives the same place in the second lap.
constexpr std::size_t lap_length = std::size(first_lap);

// Places in first_lap.
constexpr std::size_t title = 0;
// These are indexes, so a row added to or removed from the table before one of them means changing
// it too.
constexpr std::size_t first_menu = 1;
constexpr std::size_t converter = 3;
constexpr std::size_t array_pattern = 34;

class Tour : public ProgramTest {
protected:
    /// Runs the program for so many pauses; `during` is told the place of each.
    Outcome watch(std::size_t count, const std::function<void(std::size_t)>& during = {}) {
        seen.clear();
        ScriptedHost host;
        host.on_pause = [&](const Pause& pause) {
            // The pause is stored before anything else happens, so it stays on record even when
            // the callback throws. The break comes at the last pause wanted and ends the program
            // from there.
            seen.push_back(pause);
            if (seen.size() == count) host.press_break();
            if (during) during(seen.size() - 1);
        };
        return run_program_on(host, calcmain::run);
    }

    // Using at() makes a run that ended too early fail the test instead of reading past the stored
    // pauses.
    const Screenshot& screen(std::size_t place) const { return seen.at(place).screen; }

    std::vector<Pause> seen;
};

TEST_F(Tour, FirstLapShowsItsScreensInOrderAndTheNextDrawsOn) {
    // The settings are read only once.
    const Outcome outcome = watch(lap_length + 8, [](auto) { std::filesystem::remove("Col$"); });
    EXPECT_EQ(outcome.exit_code, 0) << outcome.report;
    for (std::size_t place = 0; place < lap_length; ++place) {
        const Sight& sight = first_lap[place];
        // This one aborts the test, because after a wrong or missing pause the later ones would be
        // out of step and fail as well.
        ASSERT_TRUE(screen(place).shows(sight.row, sight.column, sight.text)) << "pause " << place;
        EXPECT_EQ(std::lround(seen[place].seconds), sight.seconds) << "pause " << place;
    }
    EXPECT_TRUE(screen(lap_length).shows("MOBILE NETWORK PLANNER"));
    // The same place in the first lap showed 51 watts, so the second lap goes on with new numbers.
    EXPECT_TRUE(screen(lap_length + 7).shows(20, 5, "dBuV       37 "));
}

TEST_F(Tour, SettingsLeaveOutOnlyWhatIsTiedToThem) {
    // Frames need a first number of exactly 9, while outlines still appear for 9.4. Outlines
    // disappear when the second number is 0, which leaves frames and colours alone.
    const struct {
        std::string_view file;
        bool frames, outlines, colours;
    } cases[] = {
        {"9,1", true, true, true},
        {"9,0", true, false, true},
        {"9.4,1", false, true, true},
        {"0,2", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write_file("Col$", c.file);
        watch(lap_length);
        EXPECT_EQ(screen(title).pixel(80, 70) == Colour::Green, c.frames);
        EXPECT_EQ(screen(title).colour_at(15, 21) == Colour::Yellow, c.colours);
        // The menu's own drawing does not depend on the settings, so it has no column in the
        // table.
        EXPECT_EQ(screen(first_menu).pixel(132, 87), Colour::Red);
        EXPECT_EQ(screen(converter).pixel(50, 5) == Colour::LightBlue, c.frames);
        EXPECT_EQ(screen(converter).pixel(140, 100) != Colour::Black, c.outlines);
        EXPECT_TRUE(screen(lap_length - 1).shows("Cable sq mm"));
    }
}

TEST_F(Tour, ErrorOrEscapeResumesAtThePhasedArrayOnceThatHasBeenReached) {
    // The second lap has reached the converter here, and the array was shown in the first lap, so
    // the program has a point to resume at.
    constexpr std::size_t fault = lap_length + converter;
    const Outcome outcome = watch(fault + 4, [](std::size_t place) {
        // The second error strikes the resumed array itself, and the restart after it the next
        // one, so resuming must work repeatedly.
        if (place == fault || place == fault + 1) throw RunError(ErrorCode::Overflow, "a fault");
        if (place == fault + 2) throw Restart{};
    });
    EXPECT_EQ(outcome.exit_code, 0);
    for (const std::size_t place : {fault + 1, fault + 2, fault + 3}) {
        EXPECT_TRUE(screen(place).shows(1, 50, "Separation="));
        // A changed first row shows that the array was drawn with new values and not merely left
        // standing.
        EXPECT_NE(screen(place).row(1), screen(place - 1).row(1));
    }
}

TEST_F(Tour, EarlierErrorEndsTheProgram) {
    const Outcome outcome = watch(lap_length, [](std::size_t place) {
        // This is the last pause before the pattern, the latest moment at which an error still
        // ends the program.
        if (place == array_pattern - 1) throw RunError(ErrorCode::Overflow, "a fault");
    });
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(seen.size(), array_pattern);
}

TEST_F(Tour, MissingOrShortFileEndsTheProgramWithItsCause) {
    const struct {
        std::string name;
        std::size_t pauses_before;
    } cases[] = {{"MetCab", lap_length - 1}, {"Col$", 0}};
    // The order of the cases matters: a case leaves its file removed, and without Col$ the program
    // would stop before it ever reads MetCab.
    for (const auto& c : cases) {
        // A single number is too short for either file, so reading on fails with error 62, input
        // past the end; a missing file gives error 53.
        write_file(c.name, "9\n");
        EXPECT_TRUE(watch(2 * lap_length).report.starts_with("Error 62 ")) << c.name;

        std::filesystem::remove(c.name);
        const Outcome outcome = watch(2 * lap_length);
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_TRUE(outcome.report.starts_with("Error 53 ")) << outcome.report;
        EXPECT_NE(outcome.report.find(c.name), std::string::npos) << outcome.report;
        // The settings are read before the first pause and the cable table just before the last
        // one of the lap.
        EXPECT_EQ(seen.size(), c.pauses_before);
    }
}

using LongTour = MachineTest;

TEST_F(LongTour, RaisesNoErrorAndReadsNoKey) {
    constexpr kit::ColorConfigFile settings{kit::full_graphics, 1};
    // The test bypasses the program's start, so it must provide the data files and the graphics
    // mode itself.
    install_data_files();
    set_screen_mode(graphics_mode);
    host.on_pause = [](const Pause&) {};
    // Escape would abandon a calculation if some screen read it; finding it still waiting at the
    // end proves that none did.
    host.type(escape);
    for (int lap = 1; lap <= 200; ++lap) {
        // The two halves make one lap and must run in this order. The random sequence runs on
        // between laps, so 200 of them try many combinations of inputs.
        ASSERT_NO_THROW(calcmain::tour_to_restart_point(settings)) << "lap " << lap;
        ASSERT_NO_THROW(calcmain::tour_from_restart_point(settings)) << "lap " << lap;
    }
    EXPECT_EQ(host.keys_left(), 1U);
}

}  // namespace
