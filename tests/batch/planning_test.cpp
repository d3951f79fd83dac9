// The whole job, by keys alone, against the textbook formulas. Nothing here uses the traffic
// library or its recursion.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "batch/dimension/dimension.h"
#include "batch/dimension/site_model.h"
#include "batch/traffic_file.h"
#include "batch/trafgen/trafgen.h"
#include "tests/support/machine_test.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;

/// A^n / n! over the sum of A^k / k!.
double blocking(double traffic, int channels) {
    // The gamma function at k + 1 is k!, which gives the formula directly, without a recursion.
    const auto term = [&](int k) {
        return std::pow(static_cast<long double>(traffic), k) / std::tgamma(k + 1.0L);
    };
    long double sum = 0;
    for (int k = 0; k <= channels; ++k)
        sum += term(k);
    return static_cast<double>(term(channels) / sum);
}

double delay(double traffic, int channels) {
    // With no more channels than erlangs the queue grows without end, so a call is certain to
    // wait.
    if (channels <= traffic) return 1;
    const double lost = blocking(traffic, channels);
    // Erlang C from Erlang B. For 1 erlang on 2 channels the loss is 0.2, and 0.4 / 1.2 gives a
    // delay of one third.
    return channels * lost / (channels - traffic * (1 - lost));
}

/// For calls of 20 seconds.
double mean_wait_s(double traffic, int channels) {
    // The chance of waiting times the holding time over the spare channels: 1 erlang on 2 channels
    // waits a third of 20 seconds, about 6.7. An overloaded site gets an infinite wait, so it can
    // never meet a target.
    return channels <= traffic ? HUGE_VAL : delay(traffic, channels) * 20 / (channels - traffic);
}

// Ties the keys that choose a method and its target to the formula and the same target as numbers,
// so the two must be changed together.
struct Method {
    std::string menu_keys;
    std::string target_keys;
    double (*measure)(double traffic, int channels);
    double target;
    double tolerance;  ///< of the target, by which a full site may stay below it
};

// The 20 typed here is the holding time that mean_wait_s has built in, and the 2 is the target
// wait in seconds.
const Method queued{down + enter, "20\r2\r", mean_wait_s, 2, 0.05};
const Method erlang_b{down + down + enter, ".02\r", blocking, 0.02, 0.001};
const Method erlang_c{up + enter, ".05\r", delay, 0.05, 0.001};

struct Plan {
    Method method;
    int maximum;
    int minimum;
    int increment;
    double growth;

    // The smallest multiple of the increment that meets the target, raised to the minimum
    // afterwards. With steps of 2 and a minimum of 5, a site that needs 3 channels gets 4 and then
    // 5, which need not be a multiple.
    int circuits(double traffic) const {
        int channels = increment;
        while (method.measure(traffic, channels) > method.target)
            channels += increment;
        return std::max(channels, minimum);
    }
};

struct Row {
    std::string name;
    double traffic = 0;
    int circuits = 0;
    double new_traffic = 0;
    int new_circuits = 0;
};

/// The printed sites, and last the totals.
std::vector<Row> printed_rows() {
    constexpr std::size_t name_width = 25;
    std::vector<Row> rows;
    for (const std::string& line : printed_lines()) {
        if (line.size() <= name_width) continue;
        // For a name field of blanks the search gives npos, and adding 1 wraps to 0, so the name
        // is empty.
        Row row{line.substr(0, line.find_last_not_of(' ', name_width - 1) + 1)};
        std::istringstream figures(line.substr(name_width));
        // Headings, rules and closing lines drop out here, because four numbers cannot be read
        // after their name column.
        if (figures >> row.traffic >> row.circuits >> row.new_traffic >> row.new_circuits)
            rows.push_back(row);
    }
    return rows;
}

std::vector<Row> expected_rows(const batch::BaseTable& bases, const Plan& plan, double capacity) {
    std::vector<Row> rows;
    for (const batch::TrafficRecord& base : bases) {
        double left = base.traffic * plan.growth;
        // Extra sites are numbered from 2 and come before their base, which keeps the rest. With a
        // capacity of 20, 93.75 erlangs would give sites 2 to 5 and leave 13.75.
        for (int site = 2; left > capacity; ++site) {
            rows.push_back({base.name + ' ' + std::to_string(site), 0, 0, capacity, plan.maximum});
            left -= capacity;
        }
        rows.push_back(
            {base.name, base.traffic, plan.circuits(base.traffic), left, plan.circuits(left)});
    }
    // Summed before it is appended, so that the totals do not count themselves.
    Row totals{"TOTALS"};
    for (const Row& row : rows) {
        totals.traffic += row.traffic;
        totals.circuits += row.circuits;
        totals.new_traffic += row.new_traffic;
        totals.new_circuits += row.new_circuits;
    }
    rows.push_back(totals);
    return rows;
}

/// The first base must be one that is split, so that the first row shows the site capacity. Any
/// capacity within the search's tolerance is right, so it is checked and then taken as printed.
void check_printed_report(const batch::BaseTable& bases, const Plan& plan) {
    constexpr double print_rounding = 0.005;
    const std::vector<Row> rows = printed_rows();
    const double capacity = rows.at(0).new_traffic;
    const Method& method = plan.method;
    // The printed capacity may lie up to half a hundredth off the real one. The lower end of that
    // span must meet the target and the upper end must come close to it, or sites would be filled
    // too little.
    EXPECT_LE(method.measure(capacity - print_rounding, plan.maximum), method.target);
    EXPECT_GE(method.measure(capacity + print_rounding, plan.maximum),
              method.target * (1 - method.tolerance));

    const std::vector<Row> expected = expected_rows(bases, plan, capacity);
    ASSERT_EQ(rows.size(), expected.size());
    int full_sites = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_NEAR(rows[i].traffic, expected[i].traffic, print_rounding);
        EXPECT_EQ(rows[i].circuits, expected[i].circuits);
        // A remainder takes on the rounding of each capacity that was taken from it.
        EXPECT_NEAR(rows[i].new_traffic, expected[i].new_traffic,
                    print_rounding * (full_sites + 1));
        EXPECT_EQ(rows[i].new_circuits, expected[i].new_circuits);
        // Extra sites have no present traffic, which tells them from a base. The count restarts
        // after a base, so one that follows four full sites may be off by 0.025.
        full_sites = expected[i].traffic == 0 ? full_sites + 1 : 0;
    }
}

using Planning = ProgramTest;

TEST_F(Planning, TypedFileIsDimensionedInAllThreeModes) {
    // The file is made by the other program, so the two must agree on its form. Its 2000 customers
    // and the later forecast of 5000 give the growth of 2.5.
    ProgramRun(trafgen::run)
        .type(up + enter + "Coast\r2000\rPORT\r37.5\r\rDUNES\r11.2\r\rCAPE\r4.9\r\rISLET\r.2\r" +
              function_key(1) + "coast.trf\rn");
    const batch::BaseTable bases = {
        {"PORT", 37.5f}, {"DUNES", 11.2f}, {"CAPE", 4.9f}, {"ISLET", 0.2f}};

    for (const Method& method : {queued, erlang_b, erlang_c}) {
        SCOPED_TRACE(method.target_keys);
        // Without this, the rows read below could come from the report of the method before.
        std::filesystem::remove("printer.txt");
        ProgramRun program(dimension::run);
        // The maximum, minimum and increment typed here must match the plan that is checked below.
        program.type(method.menu_keys + "coast.trf\r\r" + "30\r5\r2\r" + method.target_keys);
        // An earlier forecast must leave nothing behind.
        program.type("\r90000\r\r\r");
        program.type("\r5000\r").type(up + enter);
        check_printed_report(
            bases, {.method = method, .maximum = 30, .minimum = 5, .increment = 2, .growth = 2.5});
    }
}

using SiteCapacity = MachineTest;

TEST_F(SiteCapacity, IsCarriedByTheMaximumInEveryMethod) {
    using enum dimension::DimensioningMode;
    for (const auto& [mode, method] :
         {std::pair{Queued, queued}, {ErlangB, erlang_b}, {ErlangC, erlang_c}}) {
        const auto target = static_cast<float>(method.target);
        for (int maximum = 1; maximum <= 60; ++maximum) {
            SCOPED_TRACE(testing::Message() << maximum << " channels for " << target);
            // The target stands both for the queue length and for the grade, since a mode uses one
            // of the two.
            const dimension::Parameters parameters{mode, maximum, 0, 1, 20, target, target};
            const float capacity = dimension::site_capacity(parameters);
            // The capacity must not need more channels than the maximum it was derived from, nor
            // leave one of them unneeded.
            EXPECT_EQ(dimension::channels_needed(parameters, capacity), maximum);
            const double share_of_target = method.measure(capacity, maximum) / target;
            // The margin of one millionth allows for the capacity being a 32-bit value.
            EXPECT_LE(share_of_target, 1 + 1e-6);
            EXPECT_GE(share_of_target, 1 - method.tolerance);
        }
    }
    // Here the search stops at 8.82, and the capacity is lowered no further than it must be.
    const float lowered = dimension::site_capacity({Queued, 10, 0, 1, 20, 10});
    EXPECT_NEAR(mean_wait_s(lowered, 10), 10, 1e-4);
}

TEST_F(Planning, ExampleNetworkGivesTheForecastShownInTheReadme) {
    ProgramRun program(dimension::run);
    // 6000 subscribers against the file's 4000 give the growth of 1.5 used below.
    program.type(down + down + enter + "*.trf\r\r" + times(4, enter) + "\r6000\r\r");
    EXPECT_TRUE(program.screen().shows("TOTALS      86.30     154     129.45     224"));
    EXPECT_TRUE(program.screen().shows("Total number of base stations 17 "));
    EXPECT_TRUE(program.screen().shows("Traffic File Alder Valley network, March busy hour"));

    // Two enters lead from the table back to the summary and into its prompt, so the same forecast
    // can be sent to the printer.
    program.type("\r\r6000\r" + up + enter);
    platform::InputFile file = platform::open_for_reading("example.trf");
    // Must come before read_records, since the records follow the heading in the file.
    batch::read_heading(file);
    check_printed_report(
        batch::read_records(file),
        {.method = erlang_b, .maximum = 20, .minimum = 0, .increment = 1, .growth = 1.5});
}

}  // namespace
