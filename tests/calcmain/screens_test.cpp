/*
 * Runs the demonstration screens one at a time on a scripted machine and checks what they display,
 * which messages flash up and which keys they consume. The screens take their inputs from a
 * pseudo-random sequence, so a test first winds that sequence to a place where the next numbers
 * lead to the wanted choices, and then calls the screen. The list of ranges must therefore match
 * the order in which the screen draws. Host, screen and sequence are shared by the calls within a
 * test, which is why some tests clear them between cases.
 */
#include <algorithm>
#include <cmath>

#include "calcmain/cable_example.h"
#include "calcmain/converter_screen.h"
#include "calcmain/coupling_screen.h"
#include "calcmain/offered_traffic_screen.h"
#include "calcmain/outage_screen.h"
#include "calcmain/path_loss_screen.h"
#include "calcmain/phased_array_screen.h"
#include "calcmain/queueing_screens.h"
#include "calcmain/tour_menus.h"
#include "platform/console.h"
#include "platform/random.h"
#include "tests/support/machine_test.h"

namespace {

using namespace calcmain;
using namespace platform;
using namespace test_support;

constexpr kit::ScreenMode mode = kit::full_graphics;
constexpr kit::ColorConfigFile settings{mode, 1};

class TourScreens : public MachineTest {
protected:
    // The screens draw in graphics, so the mode has to be set before a test body runs.
    TourScreens() { set_screen_mode(graphics_mode); }

    /// The next numbers must fall from `low` up to `high`.
    struct Draw {
        // Left at its defaults a range accepts any number, so {} stands for a draw whose value
        // does not matter.
        double low = 0;
        double high = 1;
    };

    /// Winds the pseudo-random sequence forward to where it gives such numbers.
    static void arrange_draws(std::initializer_list<Draw> draws) {
        // This is a reference: drawing numbers below moves the machine's own sequence, and
        // assigning to it winds that back.
        RandomState& state = machine().random;
        for (;; next_random()) {
            const RandomState start = state;
            // The check draws as it goes and stops at the first number out of range, so the
            // numbers must fit one after another without a gap.
            const bool found = std::ranges::all_of(draws, [](const Draw& draw) {
                const double number = next_random();
                return number >= draw.low && number < draw.high;
            });
            // Going back even after a success matters: the screen has to draw the very numbers
            // that were just tested. After a failure the loop moves one number on. It has no
            // limit, so ranges that never occur together would keep it running forever.
            state = start;
            if (found) return;
        }
    }

    // Gives the range in which a number times `count` has the whole part `index`: outcome(3, 4) is
    // 0.75 up to 1.
    static Draw outcome(int index, int count) {
        return {1.0 * index / count, (index + 1.0) / count};
    }
};

TEST_F(TourScreens, MenuThatChoosesItsLastItemEndsWithNothingMarked) {
    show_power_menu(6);
    EXPECT_TRUE(host.pauses.at(0).screen.shows(18, 37, "* EXIT"));
    EXPECT_FALSE(host.pauses.at(1).screen.shows("*"));
}

TEST_F(TourScreens, ConverterNeverPicksTheSameUnitTwice) {
    // Both units are drawn as the first, dBm, so the second moves on to uV. The third draw gives a
    // level of 0 dBm, a milliwatt, which is 223606.8 uV in 50 ohms.
    arrange_draws({outcome(0, 6), outcome(0, 6), outcome(50, 100)});
    demonstrate_converter(settings);
    EXPECT_EQ(screen().row(20), "    dBm        0   =    223606.80   uV");

    clear_screen();
    // After the last unit, watts, there is no next one, and the choice falls back to dBuV.
    arrange_draws({outcome(5, 6), outcome(5, 6)});
    demonstrate_converter(settings);
    EXPECT_TRUE(screen().shows(13, 45, "* dBuV"));
}

TEST_F(TourScreens, ConverterDrawsAFrequencyAfterTheLevelWhereItNeedsOne) {
    // Converting a field to a voltage needs the frequency: 10 x 39.3924 / 100 = 3.94 uV.
    arrange_draws({outcome(3, 6), outcome(1, 6), outcome(10, 100), outcome(99, 1000)});
    demonstrate_converter(settings);
    EXPECT_EQ(screen().row(20), "    uV/m       10  =         3.94   uV");
    EXPECT_TRUE(host.flashed(21, 5, "Frequency in Mhz 100"));
}

TEST_F(TourScreens, DrawnLevelOfZeroCountsAsOneOnlyWhereItHasNoLogarithm) {
    // A level in dBm is drawn around zero, so the lowest draw means -50. The other decibel units
    // accept 0, while volts, fields and watts need a logarithm later and get 1.
    const struct {
        Unit unit;
        float level;
    } cases[] = {{Unit::Dbm, -50}, {Unit::Microvolts, 1},         {Unit::DbuvPerMetre, 0},
                 {Unit::Dbuv, 0},  {Unit::MicrovoltsPerMetre, 1}, {Unit::Watts, 1}};
    for (const auto& c : cases) {
        arrange_draws({outcome(0, 100)});
        EXPECT_EQ(fs_demo_value(c.unit), c.level);
        // An argument of 0 repeats the last number, so a value still under 0.01 is the one
        // arranged above.
        EXPECT_LT(next_random(0), 0.01) << "there was a second draw";
    }
}

TEST_F(TourScreens, PowerIsShownInAFormThatSuitsItsSize) {
    // 20 dBm are 0.1 W, 0 dBm a milliwatt, -50 dBm a hundredth of a microwatt and -120 dBm a
    // billionth of one.
    const struct {
        float dbm;
        std::string_view text;
    } cases[] = {
        {20, "=        0.10       watts"},
        {0, "= 0.00100           watts"},
        {-50, "=     0.01000000 microwatts"},
        {-120, "= 0.000000001000 microwatts"},
    };
    for (const auto& c : cases) {
        clear_screen();
        show_converted_level(mode, Unit::Watts, convert_level(Unit::Dbm, Unit::Watts, c.dbm, 0));
        EXPECT_EQ(screen().row(20).substr(19), c.text);
    }
}

TEST_F(TourScreens, PathOfZeroCountsAsOneAndAFrequencyOfZeroIsDrawnAgain) {
    // The draws are a distance of 0, two that do not matter, a frequency of 0 that is refused, and
    // its replacement between 100 and 200 MHz.
    arrange_draws({outcome(0, 70), {}, {}, outcome(0, 1000), {0.1, 0.2}});
    const LinkPath path = demonstrate_path_loss(mode);
    EXPECT_EQ(path.distance_km, 1);
    EXPECT_NEAR(path.frequency_mhz, 150, 50);
    // At 1 km the distance adds 20 log 1 = 0, leaving the constant and the frequency.
    EXPECT_NEAR(path.loss_db, 32.5 + 20 * std::log10(path.frequency_mhz), 1e-4);
    EXPECT_TRUE(host.flashed(18, 15, "Invalid input,please retry,range 0.1-1000000"));
    EXPECT_EQ(screen().row(18), "");

    EXPECT_TRUE(check_link_frequency(0.1F));
    EXPECT_TRUE(check_link_frequency(1000000));
    EXPECT_FALSE(check_link_frequency(1000001));
}

TEST_F(TourScreens, DiversityDividesTheOutage) {
    // After the first draw these select the climate factor 4, the terrain factor 1, diversity, and
    // a spacing of 10. The improvement is then 12 x 100 x 1 / 100 = 12.
    arrange_draws({outcome(0, 90), outcome(3, 4), outcome(1, 3), outcome(0, 2), outcome(9, 20)});
    demonstrate_outage(settings, {100, 1000, 146});
    EXPECT_TRUE(screen().shows(10, 60, "* DIVERSITY"));
    EXPECT_TRUE(screen().shows(15, 5, "Spacing between antennas               10"));
    // 100 percent without it, and an improvement of 12.
    EXPECT_TRUE(screen().shows(18, 5, "Percentage Probabilty of outage  8.33333"));
}

TEST_F(TourScreens, EachClimateAndTerrainHasItsFactor) {
    const std::string climates[] = {" .5 ", " 1 ", " 2 ", " 4 "};
    const std::string terrains[] = {" .25 ", " 1 ", " 4 "};
    // There are four climates but three terrains, so the last climate is paired with the first
    // terrain again.
    for (int index = 0; index < 4; ++index) {
        arrange_draws({{}, outcome(index, 4), outcome(index % 3, 3)});
        demonstrate_outage(settings, {100, 1000, 146});
        EXPECT_TRUE(screen().shows(13, 29, climates[index]));
        EXPECT_TRUE(screen().shows(14, 29, terrains[index % 3]));
    }
}

TEST_F(TourScreens, OutageAboveTwentyPercentIsAWarning) {
    // Exactly 20 percent is still shown as a figure; the warning and its tone begin just above.
    show_outage(mode, 20);
    EXPECT_TRUE(screen().shows(18, 37, "20.00000000 %"));
    EXPECT_TRUE(host.tones.empty());

    show_outage(mode, 20.01F);
    EXPECT_EQ(screen().row(18), "    The probability of outage is greater than 20%");
    EXPECT_TRUE(screen().shows(21, 10, "The actual value derived is meaningless"));
    EXPECT_EQ(host.tones.size(), 1U);
}

constexpr CouplingInputs coupling_example{5, 10, 300, 10};

TEST_F(TourScreens, DipoleOfAnyLengthIsAskedForAndAddsItsGain) {
    // The refused -1 must leave the prompt open, so that the second entry is taken as the length.
    host.type("-1" + enter + ".75" + enter);
    show_coupling(mode, coupling_example, DipoleKind::AnyLength);
    EXPECT_TRUE(host.flashed("must be a real"));
    EXPECT_TRUE(screen().shows(13, 50, "Resistance 129.4"));
    EXPECT_TRUE(screen().shows(15, 50, "Impedance 258.9"));
    EXPECT_TRUE(screen().shows(17, 50, "Dipole(dB) 2.749"));
    EXPECT_TRUE(screen().shows(19, 10, "Mutual Resistance   0.94"));
    EXPECT_TRUE(screen().shows(22, 10, "Field Strength    127.17 dBuV/m"));
}

TEST_F(TourScreens, DipoleLengthCanAbandonTheCalculation) {
    const auto calculate = [] { show_coupling(mode, coupling_example, DipoleKind::AnyLength); };
    host.type(escape);
    EXPECT_THROW(calculate(), Restart);
    // Both lengths pass as numbers and fail in the arithmetic with error 6, an overflow. A number
    // of 38 nines still fits a float, whose limit is about 3.4e38.
    for (const std::string& length : {std::string("0"), std::string(38, '9')}) {
        host.type(length + enter);
        EXPECT_EQ(error_number_of(calculate), 6) << length;
    }
}

TEST_F(TourScreens, PatternOfAQuarterWaveEndFirePairIsACardioid) {
    phased_array_pattern(0.25, 1.25, 2, mode);
    EXPECT_TRUE(screen().shows(1, 50, "Separation=    0.25 wavelengths"));
    EXPECT_TRUE(screen().shows(2, 50, "Ant 2 Delayed 0.250 wavelengths"));
    EXPECT_TRUE(screen().shows(23, 70, "90 degrees"));
    EXPECT_TRUE(screen().shows(12, 8, "  2.00       1.00"));

    // At 120 degrees the factor is cos 22.5; the mirror image, towards the null, stays empty.
    const auto trace_near = [shown = screen()](int x, int y) {
        for (int cell = 0; cell < 9; ++cell)
            if (shown.pixel(x + cell % 3 - 1, y + cell / 3 - 1) == Colour::Yellow) return true;
        return false;
    };
    EXPECT_TRUE(trace_near(183, 250));
    EXPECT_TRUE(trace_near(183, 30));
    // The centre is at x = 270, so 357 mirrors 183. At 60 degrees the factor is cos 67.5 = 0.38,
    // which keeps the curve well inside this point.
    EXPECT_FALSE(trace_near(357, 250));
}

TEST_F(TourScreens, ErlangCGivesTheShareOfRetries) {
    show_offered_traffic(mode, TrafficMethod::ErlangC, 10, 12);
    EXPECT_TRUE(screen().shows(19, 15, "Offered traffic =   10.00"));
    // Nothing is lost here, so the offered traffic is the measured one. The share that waits is p
    // = 0.4494, and p / (1 - p) gives 81.62 percent.
    EXPECT_TRUE(screen().shows(21, 15, "%Retry traffic   =   81.62"));
}

TEST_F(TourScreens, ErlangBGivesTheLostShareOfTheOfferedTraffic) {
    // One circuit carries A / (1 + A), so 0.45 erlangs mean A = 0.82, of which 45 % are lost.
    show_offered_traffic(mode, TrafficMethod::ErlangB, 0.45F, 1);
    EXPECT_NEAR(std::stod(screen().text_at(19, 33, 8)), 0.82, 0.011);
    // With one circuit the lost share and the traffic carried are both A / (1 + A), so 0.45
    // returns here as a fraction.
    EXPECT_NEAR(std::stod(screen().text_at(21, 33, 8)), 0.45, 0.003);
}

TEST_F(TourScreens, DrawnMethodOfZeroIsErlangC) {
    // About one number in 25000 is this small, so the sequence may be wound a long way.
    arrange_draws({{}, {0, 0.00004}});
    demonstrate_offered_traffic(settings);
    EXPECT_TRUE(screen().shows(10, 56, "* ERLANG C"));
    EXPECT_TRUE(screen().shows("%Retry traffic"));
}

TEST_F(TourScreens, TooFewCircuitsAreComplainedOfUntilAKey) {
    host.type("x");
    // One circuit more than the traffic is enough and leaves the key unread; an equal number is
    // too few, and the message waits for the key.
    check_circuits(10, 11);
    EXPECT_EQ(host.keys_left(), 1U);
    check_circuits(10, 10);
    EXPECT_EQ(host.keys_left(), 0U);
    EXPECT_TRUE(host.flashed(21, 15, "traffic cannot be greater than circuits"));
    EXPECT_EQ(screen().row(21), "");
}

TEST_F(TourScreens, QueueLengthDrawsTrafficAndHoldingTime) {
    arrange_draws({{0, 0.0003}, outcome(9, 100), outcome(18, 30)});  // a choice of 0 counts as 1
    demonstrate_queueing(mode);
    EXPECT_TRUE(screen().shows(14, 15, "CIRCUITS       12"));
    // The results fit 10 erlangs and calls of 20 s on 12 circuits, where a share of 0.4494 waits:
    // 0.4494 x 20 / 2 = 4.49 s, and 0.4494 x 10 / 2 = 2.2 calls.
    EXPECT_TRUE(screen().shows(20, 15, "QUEUE AVERAGE TIME        4.49 secs"));
    EXPECT_TRUE(screen().shows(21, 15, "AVERAGE NUMBER IN QUEUE   2.2"));
}

TEST_F(TourScreens, QueuedTrafficErasesTheProgressLine) {
    arrange_draws({{0.7, 1}, outcome(0, 60), outcome(2, 10), outcome(17, 30)});
    demonstrate_queueing(mode);
    // Three circuits, and calls of 27 s that wait 4 s: 1.48 erlangs.
    EXPECT_TRUE(screen().shows(19, 15, "THE TRAFFIC CARRIED IS     1.5 ERLANGS"));
    EXPECT_EQ(screen().row(20), "");
}

TEST_F(TourScreens, QueueingInputsOutOfRangeAreReportedAndPassedOn) {
    // The cases sit on the edges of the ranges: 600 circuits pass and 601 do not, a traffic of 200
    // passes and 201 does not, and times may be 0 but not negative.
    const struct {
        void (*calculate)();
        std::string_view message;  // none for inputs that pass
    } cases[] = {
        {[] { show_queue_length(mode, 599, 600, 0); }, ""},
        {[] { show_queue_length(mode, 0, 5, 9); }, "TRAFFIC MUST BE A NUMBER BETWEEN 0 and 600"},
        {[] { show_queue_length(mode, 5, 601, 9); }, "THE CIRCUITS MUST BE A NUMBER BETWEEN"},
        {[] { show_queue_length(mode, 5, 5, 9); }, "CIRCUITS MUST BE GREATER THAN THE TRAFFIC"},
        {[] { show_queue_length(mode, 5, 6, -1); }, "THE CALL HOLDING TIME MUST BE"},
        {[] { show_queued_circuits(mode, 200, 0, 9); }, ""},
        {[] { show_queued_circuits(mode, 201, 1, 9); }, "THE TRAFFIC MUST BE A POSITIVE NUMBER"},
        {[] { show_queued_circuits(mode, 5, -1, 9); }, "THE QUEUE TIME MUST BE"},
        {[] { show_queued_traffic(mode, 200, 1, 9); }, ""},
        {[] { show_queued_traffic(mode, 201, 1, 9); }, "THE CIRCUITS MUST BE A POSITIVE NUMBER"},
        {[] { show_queued_traffic(mode, 5, -1, 9); }, "THE QUEUE TIME MUST BE"},
        {[] { show_queued_traffic(mode, 5, 1, -1); }, "THE CALL HOLDING TIME MUST BE"},
    };
    for (const auto& c : cases) {
        // The host collects pauses and tones over the whole test, so without clearing them a case
        // would count those of the cases before it.
        host.pauses.clear();
        host.tones.clear();
        c.calculate();
        EXPECT_EQ(host.tones.size(), c.message.empty() ? 0U : 1U) << screen();
        EXPECT_TRUE(host.flashed(c.message));
        // The call returns normally after a bad input, and by then the complaint has been wiped
        // off the screen.
        EXPECT_FALSE(screen().shows("MUST"));
    }
}

TEST_F(TourScreens, CableIsDeratedByItsLayoutAndALayoutOfZeroIsTheFirst) {
    std::string table;
    // Row n has size n and a rating of 50 n + 1. A current near 100 fits row 2, rated 101, as a
    // single cable; the derated layout needs row 4, rated 201.
    for (int row = 1; row <= 20; ++row)
        table += std::to_string(row) + ',' + std::to_string(50 * row + 1) + ",1\n";
    write_file("MetCab", table);

    arrange_draws({outcome(4, 7), outcome(99, 100)});
    demonstrate_cable_selection(mode);
    EXPECT_TRUE(screen().shows(21, 43, "Cable sq mm    4.0"));

    arrange_draws({outcome(0, 7), outcome(99, 100)});
    demonstrate_cable_selection(mode);
    EXPECT_TRUE(screen().shows(5, 4, "* SINGLE CABLE"));
    EXPECT_TRUE(screen().shows(21, 43, "Cable sq mm    2.0"));
}

}  // namespace
