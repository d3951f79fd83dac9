/*
 * Runs five programs on random keys and fails if one ends with an error or hangs. Each test gives
 * try_program a program and some phrases that lead deep into it. Fresh runs with rising seeds then
 * follow one another until enough keys have been taken, and a failure message names the seed,
 * which is enough to repeat that run.
 */
#include <cstdlib>

#include "batch/dimension/dimension.h"
#include "batch/trafgen/trafgen.h"
#include "calculators/mathcalc/mathcalc.h"
#include "calculators/powercalc/powercalc.h"
#include "intermod/intermod.h"
#include "tests/faults/monkey_host.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

/// PLANNER_RANDOM_KEYS=1000000 makes a longer run of it.
long keys_per_program() {
    const char* const setting = std::getenv("PLANNER_RANDOM_KEYS");
    // With 30000 keys and at most 2000 for a run, a program is started at least 15 times, and more
    // often if it ends early.
    return setting != nullptr ? std::atol(setting) : 30000;
}

class RandomKeys : public testing::Test {
protected:
    // Tells whether a program may work for long without asking for a key. Where it may, running
    // out of patience is normal and just interrupts the search. Where it may not, it counts as a
    // hang.
    enum class LongSearches { Never, WhenAsked };

    /// Starts the program again, with the next seed, each time that it ends.
    static void try_program(void (*main_flow)(), const std::vector<std::string>& phrases,
                            LongSearches searches = LongSearches::Never) {
        constexpr long keys_per_run = 2000;
        // A program that should not search gets far more checks before it is called hung, while a
        // wanted search is broken off early to leave time for more keys.
        const long patience = searches == LongSearches::Never ? 2'000'000 : 3000;
        std::uint32_t seed = 0;
        for (long keys = 0; keys < keys_per_program();) {
            // Made anew for each run, before any file is written, so files saved under one seed
            // cannot change what the next one does.
            const Sandbox sandbox;
            install_data_files();
            // Seeds 4, 8, 12 and so on start with screen mode 0, so text mode is tried too.
            if (++seed % 4 == 0) write_file("Col$", "0,0");
            MonkeyHost host(seed, keys_per_run, phrases, patience);
            const platform::Outcome outcome = platform::run_program_on(host, main_flow);
            // Using up the keys presses the break key, so a run that is stopped this way must also
            // end with 0.
            ASSERT_EQ(outcome.exit_code, 0) << "seed " << seed << ": " << outcome.report;
            ASSERT_TRUE(searches == LongSearches::WhenAsked || !host.lost_patience())
                << "seed " << seed << " hangs";
            // A run that took no key would add nothing to the count, and the loop would not end.
            ASSERT_GT(host.keys_taken(), 0);
            keys += host.keys_taken();
        }
    }
};

TEST_F(RandomKeys, Dimension) {
    try_program(dimension::run, {"*.trf" + enter + enter, "*.*" + enter, "ex", times(6, down)});
}

TEST_F(RandomKeys, Trafgen) {
    try_program(trafgen::run, {function_key(1), "NORTH" + enter, "y", "\"" + enter});
}

TEST_F(RandomKeys, Intermod) {
    // Random entries would seldom fill four fields with usable numbers in a row, so a whole group
    // is typed as one phrase.
    const std::string group = "450" + enter + ".025" + enter + "6" + enter + ".1" + enter;
    const std::string printed_odd_orders = function_key(3) + function_key(4) + function_key(5);
    const std::string f10 = function_key(10);
    try_program(intermod::run,
                {group, group + f10 + "p", f10 + "p", f10 + "i", f10 + left, "y" + enter,
                 printed_odd_orders + function_key(1), printed_odd_orders + function_key(2)},
                LongSearches::WhenAsked);
}

TEST_F(RandomKeys, Powercalc) {
    // Goes back to the power menu from wherever the program is, then opens the AC calculator and
    // its first item.
    const std::string edit_defaults = escape + times(4, down) + enter + down + enter;
    try_program(powercalc::run, {times(12, down), up + enter, down + enter,
                                 edit_defaults + down + enter, edit_defaults});
}

TEST_F(RandomKeys, Mathcalc) {
    const std::string triangles = escape + times(3, down) + enter;
    try_program(mathcalc::run, {"1011" + enter, "FFFFFFFFFFFFFFFFF" + enter, up + enter, triangles,
                                triangles + up + enter});
}

}  // namespace
