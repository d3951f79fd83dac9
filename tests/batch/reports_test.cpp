/*
 * Checks the two outputs of a finished forecast, the paper report and the scrolling table on the
 * screen, without running the engine. The fixture holds a study and a site list with fixed
 * figures, and the tests alter them before passing both to the report functions. Paper is compared
 * line by line, the table by its text, mark and colours after a series of keys.
 */
#include "batch/dimension/printed_report.h"
#include "batch/dimension/site_table.h"
#include "platform/console.h"
#include "tests/support/machine_test.h"

namespace {

using namespace dimension;
using namespace test_support;
using platform::Colour;
using Lines = std::vector<std::string>;

class ForecastReports : public MachineTest {
protected:
    ForecastReports() { platform::set_screen_mode(platform::graphics_mode); }

    void list_sites(int count) {
        // Names carry their number, so a test can tell from a row which part of the list is in
        // view.
        for (int number = 1; number <= count; ++number)
            list.sites.push_back({"S" + std::to_string(number), {1.5f, 5}, {3, 8}});
    }

    Study study{.file = {"Hills", 1000, {{"S1", 1.5f}}},
                .parameters = {DimensioningMode::ErlangC, 20, 2, 4, 30, 10, 0.02f}};
    // These totals are not the sum of the sites, which shows that the reports take them from the
    // list. The 25 erlangs over 1000 subscribers give the 0.0250 per subscriber.
    SiteList list{.totals = {"", {25, 60}, {50.5f, 96}}};
};

TEST_F(ForecastReports, PaperShowsAssumptionsSitesAndTotals) {
    // The figures lie on or near a half: 0.125 and 0.375 are exact and go to the even 0.12 and
    // 0.38, while 2.675 is stored slightly below and 12.345 slightly above, giving 2.67 and 12.35.
    list.sites = {{"A NAME THAT IS TOO LONG FOR ITS COLUMN", {0.125f, 3}, {2.675f, 8}},
                  {"NORTH", {0.375f, 4}, {12.345f, 20}}};
    print_forecast_report(study, 2000, list);
    const Lines expected = {
        "",
        "DATE OF RUN  03-07-2001",
        "",
        "TRAFFIC FORECAST FOR CUSTOMER BASE  2000 ",
        "Hills" + times(47, " "),
        "Assumptions:",
        "Based on traffic for customer base  1000 ",
        "Minimum channel size at a base= 2 ",
        "Minimum channel step size 4 ",
        "Maximum channels per cell=  20 ",
        "Assumed GOS=   .02 ",
        "Erlang C used",
        "",
        "                                       ORIGINAL             FORECAST",
        "BASE STATION                      TRAFFIC      CCTS      TRAFFIC   CCTS",
        times(71, "-"),
        "A NAME THAT IS TOO LONG F          0.12         3         2.67        8",
        "NORTH                              0.38         4        12.35       20",
        times(80, "-"),
        "-",
        "TOTALS                            25.00        60        50.50       96 ",
        "",
        "Traffic per subscriber   0.0250    ",
        "Total number of base stations     2    ",
    };
    EXPECT_EQ(printed_lines(), expected);
}

TEST_F(ForecastReports, PaperStartsAPageAfterEveryFortySites) {
    study.parameters.mode = DimensioningMode::Queued;
    // A maximum of 0 drops its line from the assumptions, so the holding time moves up to index 9
    // and the first site to 15.
    study.parameters.maximum = 0;
    list_sites(100);
    print_forecast_report(study, 2000, list);

    const Lines lines = printed_lines();
    constexpr int first_site = 15;
    constexpr int page_heading = 12;
    // 100 sites need two breaks, after 40 and 80, and six lines close the report.
    ASSERT_EQ(lines.size(), first_site + 100 + 2 * page_heading + 6U);
    EXPECT_EQ(lines[9], "Assumed call holding time(sec)= 30 ");
    EXPECT_EQ(lines[10], "Assumed queue length(sec)     = 10 ");
    // Past the first heading, 80 sites and the first break's 12 lines, so this points at the line
    // after S80.
    const auto second_break = lines.begin() + first_site + 80 + page_heading;
    EXPECT_TRUE(second_break[-1].starts_with("S80 "));
    EXPECT_EQ(second_break[1], "                     Page Number      3 follows");
    EXPECT_EQ(second_break[2], "                             PAGE NUMBER 3 ");
    EXPECT_EQ(Lines(second_break + 3, second_break + 8), Lines(lines.begin(), lines.begin() + 5));
    EXPECT_EQ(second_break[11], times(72, "-"));
    EXPECT_TRUE(second_break[page_heading].starts_with("S81 "));
}

TEST_F(ForecastReports, TableScrollsFiveSitesAndStopsAtBothEnds) {
    list_sites(7);
    const struct {
        std::string keys, top;
        int marked_row;
    } cases[] = {
        {up, "S1 ", 4},
        {times(5, down), "S2 ", 8},
        {times(9, down) + up, "S3 ", 7},
    };
    for (const auto& c : cases) {
        // The keys must be waiting before the call, which returns on the enter.
        host.type(c.keys + enter);
        show_site_table(study, 2000, list);
        EXPECT_TRUE(screen().shows(4, 10, c.top));
        for (int row = 4; row <= 8; ++row) {
            const bool marked = row == c.marked_row;
            EXPECT_EQ(screen().text_at(row, 7, 1), marked ? "*" : " ");
            EXPECT_EQ(screen().colour_at(row, 10), marked ? Colour::Yellow : Colour::BrightWhite);
        }
    }
    // The last case left the window at S3 through S7, so the bottom row holds S7.
    EXPECT_TRUE(screen().shows(8, 10, "S7                       1.50       5       3.00       8"));
    EXPECT_TRUE(screen().shows(10, 22, "TOTALS      25.00      60      50.50      96"));
    EXPECT_TRUE(screen().shows(19, 10, "FOR A FORECAST BASE OF   2000"));
    EXPECT_TRUE(screen().shows(21, 10, "Traffic per subscriber 0.0250"));
}

}  // namespace
