/*
 * Runs the dimensioning program by keystrokes and checks what it leaves on the screen, in its
 * flashed complaints, in its exit code and in the files of the current directory. Key strings are
 * joined in the order in which the program asks: mode, traffic file, parameters, then the summary
 * from which forecasts are started. A test on the Dimension fixture drives one run that keeps its
 * state between calls of type, while the DimensionRuns tests start a fresh run for each case.
 * Because state carries over, the order of the steps inside a test matters.
 */
#include "batch/dimension/dimension.h"

#include "tests/support/program_run.h"

namespace {

using namespace test_support;

// The mode menu opens on an item that ends the program, so one down reaches this mode and two
// reach Erlang B.
const std::string queued_mode = down + enter;
const std::string erlang_b_mode = down + down + enter;
// The first return looks up the name or pattern, the second takes the marked file from the
// matches.
const std::string pick_example = "example.trf\r\r";
const std::string pick_net = "net.trf\r\r";
// One bare enter for each of maximum, minimum, increment and grade, which keeps the default.
const std::string erlang_defaults = times(4, enter);
// For the choice that follows a forecast: a bare enter there shows the table, while up and enter
// print it.
const std::string to_printer = up + enter;
constexpr std::string_view file_prompt = "TRAFFIC FILE(S) _";
constexpr std::string_view summary = "* MORE FORECASTS";

// The leading enter takes the summary's marked item, the one for more forecasts, and opens the
// prompt for the number.
std::string forecast(const std::string& subscribers) {
    return enter + subscribers + enter;
}

class Dimension : public ProgramTest {
protected:
    struct Entry {
        std::string text;
        std::string complaint{};  ///< none when the entry is accepted
    };

    void enter_all(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            program.type(entry.text + enter);
            // A refused entry must flash its complaint. An accepted one has an empty complaint,
            // for which flashed must return false.
            EXPECT_EQ(program.host.flashed(entry.complaint), !entry.complaint.empty())
                << '"' << entry.text << "\" on\n"
                << program.screen();
        }
    }

    ProgramRun program{dimension::run};
};

using DimensionRuns = ProgramTest;

TEST_F(DimensionRuns, EndNormallyByEscapeAnywhereAndByTheExitItems) {
    const std::string to_summary = erlang_b_mode + pick_example + erlang_defaults;
    // Escape is tried at successive depths: menu, file prompt, parameters, summary, forecast
    // prompt, the choice after a forecast, and the table.
    const std::string ways_out[] = {
        enter,
        escape,
        erlang_b_mode + escape,
        erlang_b_mode + pick_example + escape,
        to_summary + escape,
        to_summary + up + enter,
        to_summary + enter + escape,
        to_summary + forecast("1") + escape,
        to_summary + forecast("1") + enter + escape,
    };
    for (const std::string& keys : ways_out)
        EXPECT_EQ(ProgramRun(dimension::run).type(keys).exit_code(), 0) << keys;
}

TEST_F(Dimension, MissingDefaultsFileIsAnErrorAndIsNotCreated) {
    std::filesystem::remove("datainx.cel");
    ASSERT_EQ(program.type(erlang_b_mode + pick_example).exit_code(), 1);
    EXPECT_TRUE(program.report().starts_with("Error 53"));
    EXPECT_NE(program.report().find("datainx.cel"), std::string::npos);
    // Guards against opening the file in a way that would create it on failure.
    EXPECT_FALSE(std::filesystem::exists("datainx.cel"));
}

TEST_F(Dimension, FailedPrinterIsAnError) {
    // A directory that bears the printer file's name makes opening that file for writing fail.
    std::filesystem::create_directory("printer.txt");
    program.type(erlang_b_mode + pick_example + erlang_defaults + forecast("1") + to_printer);
    ASSERT_EQ(program.exit_code(), 1);
    EXPECT_NE(program.report().find("printer.txt"), std::string::npos);
}

TEST_F(Dimension, AsksForAFileUntilOneIsLoaded) {
    // The second record has a name but no traffic, so the file is refused after a good record has
    // already been read.
    write_file("net.trf", "\"H\"\r\n77\r\n\"LEFT OVER\",1\r\n\"CUT\"");
    write_file("gone.trf", "\"H\"\r\n77\r\n");
    program.type(erlang_b_mode);
    // A pattern without matches and a list left by escape must end in the same message, and a key
    // then brings the prompt back.
    const std::string nothing_picked[] = {"*.xyz" + enter, "*.trf" + enter + escape};
    for (const std::string& keys : nothing_picked) {
        EXPECT_TRUE(program.type(keys).screen().shows(10, 10, "NO FILE EXISTS WITH EXTENSION  *."));
        EXPECT_TRUE(program.type(" ").screen().shows(file_prompt));
    }
    EXPECT_TRUE(program.type(pick_net).host.flashed(" THIS FILE IS NOT A VALID TRAFFIC FILE"));

    // The file is valid when it is listed and vanishes before it is picked, so the failure comes
    // from opening it.
    program.type("gone.trf\r");
    std::filesystem::remove("gone.trf");
    EXPECT_TRUE(program.type(enter).host.flashed(" THIS FILE IS NOT A VALID TRAFFIC FILE"));
    EXPECT_TRUE(program.screen().shows(file_prompt));

    // A forecast of 0 adds no sites, so the total counts the example's 12 records. A record left
    // over from net.trf would make it 13.
    program.type(pick_example + erlang_defaults + forecast("0") + enter);
    EXPECT_TRUE(program.screen().shows("Total number of base stations 12 "));
}

TEST_F(Dimension, OpensThePickedFileAndNotItsNamesakeInTheCurrentDirectory) {
    std::filesystem::create_directory("west");
    write_file("west/example.trf", "\"H\"\r\n77\r\n");
    program.type(erlang_b_mode + "west/*.trf\r\r");
    EXPECT_TRUE(program.screen().shows(9, 15, "SELECTED TRAFFIC FILE       example.trf"));
    // Both files show the same name, so the 77 customers are what proves that the one in west was
    // opened.
    EXPECT_TRUE(program.screen().shows(11, 15, "EXISTING CUSTOMER BASE IS  77 "));
}

TEST_F(Dimension, OpensThePickedFileThoughItsShortFormHasPassedToAnother) {
    write_file("network north.trf", "N,11");
    write_file("network south.trf", "S,22");
    program.type(erlang_b_mode + "net*.trf\r" + down);
    // In name order the new file comes first. Were the list read again, the second place would
    // hold the north file and show 11 instead of 22.
    write_file("network east.trf", "E,33");
    EXPECT_TRUE(program.type(enter).screen().shows(11, 15, "EXISTING CUSTOMER BASE IS  22 "));
}

TEST_F(DimensionRuns, NameTheFileByItsRealNameAsFarAsTheRowAndItsCharactersAllow) {
    const struct {
        std::string file, selected, summarised;
    } cases[] = {
        {"väst coast.net", "väst coast.net", "väst coast.net"},
        {times(60, "x") + ".net", times(38, "x"), times(47, "x")},
        {"Gdańsk.net", "GDA__S~1.NET", "GDA__S~1.NET"},
    };
    for (const auto& c : cases) {
        write_file(c.file, "H,77");
        ProgramRun program(dimension::run);
        EXPECT_EQ(program.type(erlang_b_mode + "*.net\r\r").screen().row(9),
                  times(14, " ") + "SELECTED TRAFFIC FILE       " + c.selected);
        EXPECT_EQ(program.type(erlang_defaults).screen().row(13),
                  times(14, " ") + "TRAFFIC FILE NAME  " + c.summarised);
        // The pattern would otherwise match this file again in the next case.
        std::filesystem::remove(c.file);
    }
}

TEST_F(Dimension, QueuedParametersAreCheckedShownAndStored) {
    // The four stored values are the maximum, the call holding time, the queue length and the
    // grade of service. The minimum and the increment are asked for but not stored.
    write_file("datainx.cel", "20,20,10,.25\r\n");
    program.type(queued_mode + pick_example);
    // An entry with a complaint is asked again, so the next line answers the same question. 1000.4
    // passes where 1001 fails because it is rounded to 1000.
    enter_all({
        {"1001", "THE MAX"},
        {"40000", "THE MAX"},
        {"1E9999", "THE MAX"},
        {"-1", "THE MAX"},
        {"1000.4"},
        {"1001", "THE MIN"},
        {"-1", "THE MIN"},
        {"1000"},
        {"101", "THE INCREMENT"},
        {".5"},
        {"1001", "THE CALL HOLDING TIME"},
        {"1000"},
        {"101", "THE DESIGN QUEUE LENGTH"},
    });
    EXPECT_EQ(read_file("datainx.cel"), "20,20,10,.25\r\n") << "until the screen is complete";
    program.type("100\r");
    EXPECT_EQ(read_file("datainx.cel"), "1000,1000,100,.25\r\n");
    // Before the first forecast, the previous one is shown as the customer base of the file, here
    // 4000.
    const std::vector<std::string> expected = {
        "TRAFFIC FILE NAME  example.trf", "FOR QUEUE TIME OF   100       ",
        "CALL HOLDING TIME   1000      ", "MINIMUM CHANNELS    1000      ",
        "MINIMUM CHANNEL INCREMENT .5  ", "PREVIOUS FORECAST   4000      ",
    };
    EXPECT_EQ(program.screen().area(13, 15, 18, 44), expected);
}

TEST_F(Dimension, ZeroKeepsADefaultEvenOneThatCouldNotBeTyped) {
    write_file("datainx.cel", "1500,0,-3,.99951171875\r\n");
    program.type(erlang_b_mode + pick_example);
    // The entries -0.4, blank and text all count as zero and keep the default. The stored maximum
    // of 1500 and grade of .99951171875 survive although typing .9995 is refused, and the two
    // queue values, not asked for in this mode, are written back unchanged.
    enter_all({{"-0.4"}, {""}, {"text"}, {".9995", "THE DESIGN GRADE OF SERVICE"}, {"0"}});
    EXPECT_TRUE(program.screen().shows(16, 15, "MINIMUM CHANNEL INCREMENT 1 "));
    EXPECT_EQ(read_file("datainx.cel"), "1500,0,-3,.99951171875\r\n");
}

TEST_F(Dimension, UnusableQueuedDefaultsAreRefused) {
    write_file("datainx.cel", "-5,0,0,0\r\n");
    program.type(queued_mode + pick_example);
    // A blank entry offers the stored default, which must pass the same check as a typed value: -5
    // is refused as a maximum and 0 as a holding time or queue length. The grade of 0 stays, as
    // this mode does not use it.
    enter_all({{"", "THE MAX"},
               {"8"},
               {""},
               {""},
               {"", "THE CALL HOLDING TIME"},
               {"30"},
               {"", "THE DESIGN QUEUE LENGTH"},
               {"5"}});
    EXPECT_EQ(read_file("datainx.cel"), "8,30,5,0\r\n");
}

TEST_F(DimensionRuns, UnusableDefaultGradeIsRefused) {
    for (const std::string grade : {"0", "1", "-.5"}) {
        write_file("datainx.cel", "20,20,10," + grade);
        ProgramRun program(dimension::run);
        // The last of the four enters accepts the stored grade, and that is where the complaint
        // must appear.
        program.type(erlang_b_mode + pick_example).type(erlang_defaults);
        EXPECT_TRUE(program.host.flashed(21, 15, "THE DESIGN GRADE OF SERVICE")) << grade;
        EXPECT_TRUE(program.type(".999\r").screen().shows(14, 15, "FOR GOS OF          .999"));
    }
}

TEST_F(Dimension, HugeForecastGetsTheCautionAndASmallerOneCanFollow) {
    // One channel at a grade of one half carries exactly one erlang.
    write_file("net.trf", "\"H\"\r\n1\r\n\"N\",500\r\n");
    // A maximum of 1 and a grade of .5 give sites of one erlang, so the number of full sites
    // equals the forecast traffic.
    program.type(erlang_b_mode + pick_net + "1\r\r\r.5\r" + enter);
    enter_all({{"-1", "THE CUSTOMER FORECAST"}, {"1.1E9", "THE CUSTOMER FORECAST"}});
    program.type("1000000000\r");
    EXPECT_TRUE(program.screen().shows(14, 10, "FOR A FORECAST OF  1000000000 SUBSCRIBERS"));
    // 500 000 000 000 erlangs, as near as 32 bits hold them.
    EXPECT_TRUE(program.screen().shows(15, 10, "A TOTAL OF %499999997953 BASE STATIONS"));
    // One channel fewer than sites, because the base itself is left with no traffic and gets no
    // channel. The percent sign marks a figure wider than its field, as in BASIC's PRINT USING.
    EXPECT_TRUE(program.screen().shows(16, 10, "AND %499999997952 CHANNELS ARE REQUIRED"));
    EXPECT_TRUE(program.type(" ").screen().shows(17, 15, "PREVIOUS FORECAST   1E+9"));

    // 8 customers bring 4000 erlangs, hence 4000 full sites and the base, which is one too many
    // for the table. 7.999 bring 3999.5, hence 3999 and the base, and the table is made.
    EXPECT_TRUE(program.type(forecast("8")).screen().shows("A TOTAL OF    4001 BASE STATIONS"));
    program.type(" " + forecast("7.999"));
    EXPECT_TRUE(program.screen().shows(20, 10, " 4000  BASE STATIONS PROCESSES"));
    EXPECT_TRUE(program.type(enter).screen().shows("Total number of base stations 4000 "));
    program.type(enter + forecast(".201"));
    EXPECT_TRUE(program.screen().shows(20, 10, "  100  BASE STATIONS PROCESSED"));
}

TEST_F(Dimension, SiteWithTooManyChannelsLeadsBackToTheSummary) {
    // A maximum of 0 means no maximum: sites are not split, so a huge forecast falls on single
    // sites until one passes 32767 channels. With 1E6 the 12 bases still suffice.
    write_file("datainx.cel", "0,20,10,.02\r\n");
    program.type(erlang_b_mode + pick_example + erlang_defaults + forecast("1E9"));
    EXPECT_TRUE(program.host.flashed("ONE SITE WOULD NEED MORE THAN 32767 CHANNELS"));
    EXPECT_TRUE(program.screen().shows(summary));
    program.type(forecast("1E6") + enter);
    EXPECT_TRUE(program.screen().shows("Total number of base stations 12 "));
}

TEST_F(Dimension, FileWithoutRecordsOrCustomersGivesAnEmptyTable) {
    write_file("net.trf", "\"H\"\r\n0\r\n");
    // Down and up at the end check that the mark stays on its row when there is no site to move
    // to.
    program.type(erlang_b_mode + pick_net + erlang_defaults + forecast("10") + enter + down + up);
    EXPECT_EQ(program.screen().row(4), "      *");
    EXPECT_TRUE(program.screen().shows("TOTALS       0.00       0       0.00       0"));
    // No traffic over no customers must show as zero and not as the result of 0 / 0.
    EXPECT_TRUE(program.screen().shows("Traffic per subscriber 0.0000"));
    EXPECT_TRUE(program.type(enter).screen().shows(summary));
}

}  // namespace
