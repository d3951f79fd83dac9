/*
 * Checks which bytes make a valid traffic file and what is read from them. Each case is written to
 * the same file and loaded through load_traffic_file, which gives either the whole file or
 * nothing. A heading and a customer base come first, then pairs of name and traffic.
 */
#include "batch/traffic_file.h"

#include "batch/dimension/file_screen.h"
#include "tests/support/machine_test.h"

namespace {

using namespace test_support;
using dimension::load_traffic_file;

using TrafficFileForm = MachineTest;

std::optional<batch::TrafficFile> load(const std::string& bytes) {
    write_file("net.trf", bytes);
    return load_traffic_file({"net.trf"});
}

TEST_F(TrafficFileForm, ReadsTheSameItemsHoweverTheyAreSpreadOverLines) {
    // Commas and line ends both separate items. A leading UTF-8 mark is skipped, \x1A ends the
    // data, 12.5erl reads as 12.5, and text or nothing in place of a number reads as 0.
    for (const char* bytes : {
             "\"A, B\"\r\n900\r\n\"N\",12.5\r\n\"S\",abc\r\n",
             "\"A, B\"\r\n900\r\n\"N\",12.5\r\n\"S\",abc\r\n\x1A\"ignored\"",
             "\"A, B\"\n900\nN\n12.5\nS\nabc",
             "\"A, B\",900,\"N\", 12.5erl,\"S\",abc",
             "\xEF\xBB\xBF\"A, B\"\n900\nN,12.5\nS,\n",
         }) {
        SCOPED_TRACE(bytes);
        const batch::TrafficFile file = load(bytes).value();
        EXPECT_EQ(file.header, "A, B");
        EXPECT_EQ(file.customer_base, 900);
        ASSERT_EQ(file.records.size(), 2U);
        EXPECT_EQ(file.records[0].name + file.records[1].name, "NS");
        EXPECT_EQ(file.records[0].traffic, 12.5f);
        EXPECT_EQ(file.records[1].traffic, 0);
    }
}

TEST_F(TrafficFileForm, IsRejectedWhenCutShortTooLongOrBeyondUse) {
    const std::string heading = "\"H\"\r\n900\r\n";
    const std::string record = "\"N\",1\r\n";
    // An empty line or a trailing comma counts as an empty item, so it shifts names and traffic or
    // leaves a name without its figure. Zero customers are allowed while there are no records to
    // scale by them, and 1E39 exceeds the 32-bit float range of about 3.4E38.
    const struct {
        const char* what;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", false},
        {"header alone", "\"H\"\r\n", false},
        {"no records", heading, true},
        {"name without traffic", heading + "\"N\"\r\n", false},
        {"empty line at the end", heading + record + "\r\n", false},
        {"two empty lines for names", heading + times(2, record + "\r\n"), false},
        {"two lines of blanks", heading + times(2, record + " \t\n"), false},
        {"empty line for a traffic", heading + "N\n\n" + record, false},
        {"commas at the line ends", heading + times(2, "N,1,\n"), false},
        {"empty name", heading + "\"\",1\r\n", true},
        {"4000 records", heading + times(4000, record), true},
        {"4001 records", heading + times(4001, record), false},
        {"no customers, no records", "\"H\"\r\n0\r\n", true},
        {"no customers", "\"H\"\r\n0\r\n" + record, false},
        {"negative customers", "\"H\"\r\n-5\r\n" + record, false},
        {"customers beyond 32 bits", "\"H\"\r\n1E39\r\n", false},
        {"traffic beyond 32 bits", heading + "\"N\",-1E39\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.bytes).has_value(), c.valid) << c.what;
    // Called directly, as load would first create the file.
    EXPECT_FALSE(load_traffic_file({"absent.trf"})) << "a file that cannot be opened";
}

}  // namespace
