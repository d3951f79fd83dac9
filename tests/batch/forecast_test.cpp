#include "batch/dimension/forecast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "batch/dimension/site_list.h"

namespace {

using namespace dimension;

/// A model that can be followed by hand: a channel for every erlang begun.
std::optional<int> channel_per_erlang(float traffic) {
    // An empty result means that no channel count can be given, and it makes the whole forecast
    // empty.
    if (traffic > 32767) return std::nullopt;
    return static_cast<int>(std::ceil(traffic));
}

/// 100 subscribers, and sites of at most 10 channels.
Study study_of(batch::BaseTable records) {
    return {.file = {"H", 100, std::move(records)},
            .parameters = {.maximum = 10, .minimum = 0, .increment = 1},
            .site_capacity = 10};
}

std::optional<Forecast> forecast_of(const Study& study, float subscribers) {
    return run_forecast(study, subscribers, channel_per_erlang);
}

auto figures(const Site& site) {
    return std::tuple(site.name, site.present.traffic, site.present.circuits, site.forecast.traffic,
                      site.forecast.circuits);
}

TEST(ForecastEngine, RoundsChannelsUpToTheIncrementAndThenRaisesThemToTheMinimum) {
    // Channels go up to a multiple of the increment, and the product is then rounded: 7 by 2.5
    // gives 7.5 and so 8, while 2 gives 2.5 and so 2. The tiny 1e-45 makes the quotient overflow
    // 32 bits, yet 7 must stay 7.
    const struct {
        float needed, increment, minimum;
        int circuits;
    } cases[] = {
        {5, 4, 0, 8},    {8, 4, 0, 8},      {3, 4, 7, 7},    {9, 4, 0, 12},    // past the maximum
        {7, 2.5f, 0, 8}, {2, 2.5f, 0, 2},   {1, 1, 4.5f, 4}, {1, 1, 5.5f, 6},  // halves to even
        {7, 0.7f, 0, 7}, {7, 1e-45f, 0, 7},
    };
    for (const auto& c : cases) {
        Study study = study_of({{"N", c.needed}});
        study.parameters.increment = c.increment;
        study.parameters.minimum = c.minimum;
        // Forecasting the 100 present subscribers leaves the traffic as it is, so present and
        // remainder must agree.
        const BaseForecast base = forecast_of(study, 100).value().bases.at(0);
        EXPECT_EQ(base.present.circuits, c.circuits) << c.needed << " by " << c.increment;
        EXPECT_EQ(base.remainder.circuits, c.circuits) << c.needed << " by " << c.increment;
    }
}

TEST(ForecastEngine, ListsExtraFullSitesBeforeTheirBaseAndTotalsTheList) {
    // The forecast doubles the traffic. NORTH's 25 fills two extra sites and leaves 5. FULL's 10
    // just fits its base, but TWICE's 20 goes to two extra sites and leaves 0, which still gets
    // the minimum of 2. DEAD gets no channels and its -4 stays out of the totals.
    Study study = study_of({{"NORTH", 12.5f}, {"DEAD", -4}, {"FULL", 5}, {"TWICE", 10}});
    study.parameters.minimum = 2;
    const Forecast forecast = forecast_of(study, 200).value();
    const SiteList list = build_site_list(study, forecast);

    const Site expected[] = {
        {"NORTH 2", {0, 0}, {10, 10}},  {"NORTH 3", {0, 0}, {10, 10}},
        {"NORTH", {12.5f, 13}, {5, 5}}, {"DEAD", {-4, 0}, {0, 0}},
        {"FULL", {5, 5}, {10, 10}},     {"TWICE 2", {0, 0}, {10, 10}},
        {"TWICE 3", {0, 0}, {10, 10}},  {"TWICE", {10, 10}, {0, 2}},
    };
    ASSERT_EQ(list.sites.size(), std::size(expected));
    for (std::size_t i = 0; i < list.sites.size(); ++i)
        EXPECT_EQ(figures(list.sites[i]), figures(expected[i]));
    EXPECT_EQ(figures(list.totals), figures({"", {27.5f, 28}, {55, 57}}));
    EXPECT_EQ(forecast.total_sites, 8);
    EXPECT_EQ(forecast.total_channels, 57);
    EXPECT_DOUBLE_EQ(traffic_per_subscriber(study, list), 0.275);
}

TEST(ForecastEngine, TrafficTotalsDoNotDriftOverALongList) {
    const Study study = study_of(batch::BaseTable(4000, {"N", 9.18f}));
    const SiteList list = build_site_list(study, forecast_of(study, 100).value());
    // 4000 times 9.18 is 36720. The tolerance is half of the last printed decimal, which a running
    // sum in 32 bits could exceed.
    EXPECT_NEAR(list.totals.present.traffic, 36720, 0.005);
    EXPECT_NEAR(list.totals.forecast.traffic, 36720, 0.005);
}

TEST(ForecastEngine, NeverLeavesANegativeRemainder) {
    // In 32 bits 3 * 0.7 falls short of three capacities, yet divides to exactly 3.
    Study study = study_of({{"N", 0.7f}});
    study.site_capacity = 0.7f;
    const BaseForecast base = forecast_of(study, 300).value().bases.at(0);
    EXPECT_EQ(base.extra_full_sites, 3);
    EXPECT_EQ(base.remainder.traffic, 0);
}

TEST(ForecastEngine, CountsPastTheRangeOfAnyInteger) {
    const struct {
        float customer_base, capacity;
        // 500 erlangs grow to 5e11 over the customer base, then are divided by the capacity. The
        // second case passes the 32-bit float range, and a capacity of 0 counts as the smallest
        // positive float.
        double sites;
    } cases[] = {{1, 10, 5e10}, {1e-37f, 10, 5e47}, {1, 0, 5e11 / 0x1p-149}};
    for (const auto& c : cases) {
        Study study = study_of({{"N", 500}});
        study.file.customer_base = c.customer_base;
        study.site_capacity = c.capacity;
        const Forecast forecast = forecast_of(study, 1e9f).value();
        EXPECT_NEAR(forecast.total_sites / c.sites, 1, 1e-6) << c.sites;
        EXPECT_NEAR(forecast.total_channels / c.sites, 10, 1e-5) << c.sites;
    }
}

TEST(ForecastEngine, WithoutAMaximumOneSiteTakesUpTo32767Channels) {
    Study study = study_of({{"N", 32767}});
    // Without a maximum the site capacity of 10 must be ignored, or the traffic would be split.
    study.parameters.maximum = 0;
    EXPECT_EQ(forecast_of(study, 100).value().total_sites, 1);
    // 101 subscribers bring about 33095 erlangs, more than the rule accepts.
    EXPECT_FALSE(forecast_of(study, 101));
    study.parameters.increment = 2;
    EXPECT_FALSE(forecast_of(study, 100)) << "rounded up to 32768";
}

}  // namespace
