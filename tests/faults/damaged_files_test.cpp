/*
 * Damages one data file at a time, in many random ways, and runs a program that reads it. A Reader
 * names the file, the program and the keys that lead to its use, and the parameterised test
 * repeats restoring the files, damaging one and running. A run passes if the program ends
 * normally, or if it fails with a report that names the damaged file.
 */
#include <random>

#include "batch/dimension/dimension.h"
#include "calcmain/calcmain.h"
#include "calculators/powercalc/powercalc.h"
#include "intermod/intermod.h"
#include "platform/text.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

// One time in eight the text is cut short, one in eight all its bytes are random, one in eight
// single random bytes go in, and otherwise splinters do. The text must not be empty, as its size
// is a divisor. It cannot become empty on the way, because a replacement puts in at least one
// byte.
std::string damaged(std::string bytes, std::mt19937& random) {
    // Pieces that upset quoting, fields, line ends and number ranges. E38 and E-44 push a number
    // before them to the edges of 32 bits, E999 goes beyond 64 bits, and 1A is the DOS end of file
    // mark.
    const std::string splinters[] = {
        "\"", ",", "\r\n", "-", "0", "E38", "E-44", "E999", "99999", "\x1A", std::string(300, 'x')};
    const auto kind = random() % 8;
    if (kind == 0) return bytes.substr(0, random() % bytes.size());
    if (kind == 1) {
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    for (auto count = 1 + random() % 3; count > 0; --count) {
        const std::string splinter = kind == 2 ? std::string{static_cast<char>(random())}
                                               : splinters[random() % std::size(splinters)];
        // Replaces zero to two bytes, so a splinter may be inserted as well as written over
        // something.
        bytes.replace(random() % bytes.size(), random() % 3, splinter);
    }
    return bytes;
}

struct Reader {
    const char* name;
    const char* file;
    void (*main_flow)();
    std::string keys;  ///< that make the program use the file
    int rounds = 150;
};

// Lets the test library print a reader by its name.
std::ostream& operator<<(std::ostream& out, const Reader& reader) {
    return out << reader.name;
}

const std::string forecast = "example.trf" + enter + times(7, enter) + "9000" + enter + up + enter;
const std::string select_cable =
    times(2, down) + enter + enter + "100" + enter + up + enter + "2" + enter + "50" + enter;
// Forty downs run to the far end of the list, so the last cables of the table are used and not
// just the first.
const std::string cable_resistance =
    times(3, down) + enter + times(40, down) + enter + "100" + enter + enter;
// Escape returns to the power menu in between, since both key strings count from its last item.
const std::string use_cables = select_cable + escape + cable_resistance;
const std::string ac_current =
    times(4, down) + enter + times(2, down) + enter + enter + ".8" + enter + "1000" + enter;

// The tour readers type nothing and get fewer rounds, as their runs go on until the break key is
// pressed.
const Reader readers[] = {
    {"TrafficFile", "example.trf", dimension::run, times(2, down) + enter + forecast},
    {"ErlangDefaults", "datainx.cel", dimension::run, times(3, down) + enter + forecast},
    {"QueuedDefaults", "datainx.cel", dimension::run, down + enter + forecast},
    {"SupplyVoltages", "ELECDATA", powercalc::run, ac_current + escape + select_cable},
    {"MetricCables", "MetCab", powercalc::run, use_cables},
    {"AwgCables", "YankCab", powercalc::run, down + enter + escape + use_cables},
    {"PowercalcScreenSettings", "Col$", powercalc::run, use_cables},
    {"IntermodScreenSettings", "Col$", intermod::run, function_key(1) + "5" + enter + enter},
    {"TourScreenSettings", "Col$", calcmain::run, "", 25},
    {"TourCables", "MetCab", calcmain::run, "", 25},
};

class DamagedFile : public ProgramTest, public testing::WithParamInterface<Reader> {};

TEST_P(DamagedFile, IsUsedRejectedOrReportedByName) {
    const Reader& reader = GetParam();
    const std::string whole = read_file(reader.file);
    // A fixed seed repeats the same damage in each run of the test, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < reader.rounds; ++round) {
        // Restores all the files first, because the program may have saved over some in the round
        // before and just one file should be damaged.
        install_data_files();
        const std::string bytes = damaged(whole, random);
        write_file(reader.file, bytes);

        ScriptedHost host;
        host.type(reader.keys);
        host.on_pause = [&host](const Pause&) {
            // Counts the host's own elapsed time, not real time. Programs that wait for keys end
            // long before this, but the tour does not end by itself.
            if (host.elapsed > std::chrono::minutes(4))
                host.press_break();  // past one lap of the tour
        };
        const platform::Outcome outcome = platform::run_program_on(host, reader.main_flow);
        if (outcome.exit_code == 0) continue;
        // Compared in upper case, because a report may spell a name differently from the file,
        // such as col$ for Col$.
        EXPECT_NE(platform::upper_case(outcome.report).find(platform::upper_case(reader.file)),
                  std::string::npos)
            << outcome.report << "from " << testing::PrintToString(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(readers));

}  // namespace
