/*
 * Drives the traffic generator with scripted keys and checks the files, screens and printout that
 * result, after testing its arithmetic for random records directly. A fixture holds one running
 * program, and successive calls of type() carry on from the screen the last one left, so the key
 * strings must follow the order of the prompts. The working directory is the other shared state:
 * tests plant files there and read back what the program wrote.
 */
#include "batch/trafgen/trafgen.h"

#include "batch/traffic_file.h"
#include "batch/trafgen/random_traffic.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

const std::string to_random_file = down + enter;
const std::string to_typed_file = up + enter;
const std::string finish = function_key(1);
constexpr std::string_view menu_title = "BATCH TRAFFIC GENERATOR";

batch::BaseTable records_of(std::string_view name) {
    platform::InputFile file = platform::open_for_reading(name);
    // The records follow the heading in the same file, so the heading has to be consumed first.
    batch::read_heading(file);
    return batch::read_records(file);
}

class Trafgen : public ProgramTest {
protected:
    ProgramRun program{trafgen::run};
};

TEST(RandomTraffic, CustomerBaseMakesHalfTheMaximumAtEveryBase) {
    // Half the maximum, 15, over 25 thousandths is 600 customers a base, or 6000 for ten bases.
    // Fractions are dropped, not rounded: 5 / 0.003 gives 1666 and 0.5 / 0.999 gives 0.
    EXPECT_EQ(trafgen::customer_base_of({30, 10, 25}), 6000);
    EXPECT_EQ(trafgen::customer_base_of({10, 1, 3}), 1666);
    EXPECT_EQ(trafgen::customer_base_of({1, 1, 999}), 0);
}

TEST(RandomTraffic, MaximumIsCutDownToWholeTenths) {
    EXPECT_EQ(trafgen::random_record({12.34f, 1, 25}, 1, 0.5).traffic, 6.15f);
    // As a float 12.7 lies just below its decimal value, yet it must not slip to 12.6, which would
    // give 6.3.
    EXPECT_EQ(trafgen::random_record({12.7f, 1, 25}, 1, 0.5).traffic, 6.35f);
}

TEST_F(Trafgen, EscapeLeadsToTheMenuAndItsDefaultItemEndsTheProgram) {
    // Every round starts at the menu the last escape returned to; its default item must be marked
    // again, or the arrow keys would land elsewhere.
    for (const std::string& keys : {std::string(), to_random_file + "30\r", to_typed_file + "H\r"})
        EXPECT_TRUE(program.type(keys + escape).screen().shows(menu_title));
    EXPECT_EQ(program.type(enter).exit_code(), 0);
}

TEST_F(Trafgen, RandomFilesFollowOneFixedSequenceAndReplaceTheirNamesake) {
    write_file("a.trf", "old");
    program.type(to_random_file + "30\r2\r25\rFirst, try\ra.trf\r");
    EXPECT_TRUE(program.screen().shows(19, 10, "traffic file written"));
    EXPECT_TRUE(read_file("a.trf").starts_with("\"First, try\"\r\n1200\r\n\"Base  1\",29.0586"));
    // The space leaves the message of the first file, and 1.4 bases count as one.
    program.type(" " + to_random_file + "30\r1.4\r25\rSecond\rb.trf\r");

    const auto first = records_of("a.trf");
    const auto second = records_of("b.trf");
    ASSERT_EQ(first.size(), 2U);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(first[1].name, "Base  2");
    EXPECT_FLOAT_EQ(first[1].traffic, 30 * 0.20171141f);
    // This is the third number of the sequence, after the two used for the first file: a new file
    // does not restart it.
    EXPECT_FLOAT_EQ(second[0].traffic, 30 * 0.51951597f);
}

TEST_F(Trafgen, RandomEntriesAreAskedAgainWithoutLosingTheOthers) {
    constexpr std::string_view not_a_number = "the input must be a real positive number";
    constexpr std::string_view bad_name = "No file of that name can be written";
    std::filesystem::create_directory("folder");
    // The prompts ask for maximum, bases, thousandths per customer, name and file, and an entry
    // without complaints moves on to the next. An entry of -3 earns two complaints, 30x just one.
    const struct {
        std::string entry;
        std::vector<std::string_view> complaints;
    } steps[] = {
        {"0.5", {"range 1-500"}},
        {"500.01", {"range 1-500"}},
        {"-3", {not_a_number, "range 1-500"}},
        {"30x", {not_a_number}},
        {"500", {}},
        {"-1", {not_a_number}},
        {"32768", {"range 0-32767"}},
        {times(60, "9"), {"range 0-32767"}},
        {"0", {}},
        {"1000", {"range 1-999"}},
        {"999", {}},
        {"say \"no\"", {"double quote"}},
        {"H", {}},
        {"", {bad_name}},
        {"absent/a.trf", {bad_name}},
        {"folder", {bad_name}},
        {"a.trf", {}},
    };
    program.type(to_random_file);
    for (const auto& step : steps) {
        program.type(step.entry + enter);
        EXPECT_EQ(program.host.tones.size(), step.complaints.size()) << step.entry;
        for (const std::string_view complaint : step.complaints)
            EXPECT_TRUE(program.host.flashed(complaint)) << step.entry;
    }
    // No bases make a customer base of 0 and a file that is all heading.
    EXPECT_EQ(read_file("a.trf"), "\"H\"\r\n0\r\n");
}

TEST_F(Trafgen, EachTypedLineIsOnDiskAsSoonAsItIsAccepted) {
    // NORTH alone writes nothing: it waits for a valid traffic, and both go out as one record. The
    // traffic is the float nearest 12.3, written to 15 digits.
    const struct {
        std::string entry, complaint, written;
    } steps[] = {
        {"a\"b", "double quote", ""},
        {"Hills, west", "", "\"Hills, west\"\r\n"},
        {"0", "THE BASE MUST BE", ""},
        {"1E39", "THE BASE MUST BE", ""},
        {"100000000", "", "100000000\r\n"},
        {"\"N\"", "double quote", ""},
        {"NORTH", "", ""},
        {"500.5", "THE TRAFFIC MUST BE", ""},
        {"-1", "THE TRAFFIC MUST BE", ""},
        {"12.3", "", "\"NORTH\",12.3000001907349\r\n"},
    };
    program.type(to_typed_file);
    std::string expected;
    for (const auto& step : steps) {
        program.type(step.entry + enter);
        EXPECT_EQ(program.host.flashed(step.complaint), !step.complaint.empty()) << step.entry;
        // The expected text grows inside the comparison, which evaluates it once, so the whole
        // file is checked after refused entries too.
        EXPECT_EQ(read_file("anyx.dat"), expected += step.written) << step.entry;
    }
    EXPECT_TRUE(program.type(finish + escape).screen().shows(menu_title));
    EXPECT_EQ(read_file("anyx.dat"), expected);

    program.type(to_typed_file + "Next\r5\r");
    EXPECT_EQ(read_file("anyx.dat"), "\"Next\"\r\n5\r\n");
    EXPECT_TRUE(program.screen().shows(11, 5, "BASE NAME  _"));
}

TEST_F(Trafgen, TheNinthRecordStartsAFreshPage) {
    // Two entries make the heading; a record then takes a name, a traffic and one more enter.
    // Eight records fill rows 11 to 18, so the ninth is back on row 11.
    program.type(to_typed_file + "H\r100\r" + times(7, "OLD\r500\r\r") + "EIGHTH\r1\r");
    EXPECT_TRUE(program.screen().shows(18, 5, "BASE NAME  EIGHTH"));
    program.type(enter + "NINTH\r2\r");
    EXPECT_TRUE(program.screen().shows(11, 5, "BASE NAME  NINTH"));
    EXPECT_FALSE(program.screen().shows("OLD"));
    program.type(finish + "nine.trf\rn");
    EXPECT_EQ(records_of("nine.trf").size(), 9U);
    EXPECT_FALSE(std::filesystem::exists("printer.txt"));
}

TEST_F(Trafgen, SaveAsNeverReplacesAFileAndOffersAPrintout) {
    write_file("taken.trf", "precious");
    program.type(to_typed_file + "Hills\r100\rNORTH\r12.3\r\rA RATHER LONG NAME\r.5\r" + finish);
    // A name that differs only in case, and an empty one, are refused like the taken name itself.
    for (const std::string name : {"taken.trf", "TAKEN.TRF", ""}) {
        EXPECT_TRUE(program.type(name + enter).screen().shows(22, 10, "file name already exists"));
        EXPECT_FALSE(program.type(" ").screen().shows("Hit any key"));
    }
    EXPECT_TRUE(program.type("new.trf\r").screen().shows(4, 27, " DATA SAVED AS.... new.trf"));
    EXPECT_EQ(read_file("taken.trf"), "precious");
    EXPECT_FALSE(std::filesystem::exists("anyx.dat"));

    EXPECT_TRUE(program.type("y").screen().shows(menu_title));
    // Print columns are 14 wide. NORTH fits in one, but the 18 letters of the second name run past
    // it and push the traffic one column further.
    const std::vector<std::string> expected = {
        "",
        "",
        "  TRAFFIC DATA FILED AS  new.trf",
        "Hills" + times(47, " "),
        "          BASE STATION       TRAFFIC",
        " 1            NORTH          12.3 ",
        " 2            A RATHER LONG NAME           .5 ",
    };
    EXPECT_EQ(printed_lines(), expected);
}

}  // namespace
