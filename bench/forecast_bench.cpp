#include <benchmark/benchmark.h>

#include <random>

#include "batch/dimension/forecast_cycle.h"
#include "batch/dimension/site_model.h"
#include "bench/comparison.h"
#include "platform/console.h"

namespace {

using dimension::DimensioningMode;

constexpr float customer_base = 1'000'000;
/// Keeps every base below the capacity of 1000 channels: a split would pass the site limit.
constexpr float growth = 1.5f;

dimension::Study make_study(DimensioningMode mode) {
    dimension::Study study{.file = {"benchmark", customer_base},
                           .parameters = {.mode = mode,
                                          .maximum = 1000,
                                          .minimum = 0,
                                          .increment = 1,
                                          .holding_time_s = 20,
                                          .queue_length_s = 10,
                                          .grade_of_service = 0.02f}};
    std::minstd_rand random;
    for (int base = 1; base <= dimension::site_limit; ++base)
        study.file.records.push_back(
            {"Base " + std::to_string(base), static_cast<float>(1 + random() % 5000) / 10});
    return study;
}

/// All that the planner waits for: the site capacity, the forecast and the site list, with their
/// progress lines on the graphics screen.
void forecast_on_screen(dimension::Study& study) {
    platform::set_screen_mode(platform::graphics_mode);
    study.site_capacity = dimension::site_capacity(study.parameters);
    benchmark::DoNotOptimize(dimension::forecast_sites(study, customer_base * growth).value());
}

/// One recursion up to the Erlang B count, the least work that any mode could do for a traffic. The
/// divisions are kept out of the chain of steps, so that the baseline is not slow by accident.
int bare_recursion(double traffic, double grade) {
    const double enough = 1 / grade;
    const double per_erlang = 1 / traffic;
    int channels = 0;
    for (double reciprocal = 1; reciprocal < enough;)
        reciprocal = reciprocal * (++channels * per_erlang) + 1;
    return channels;
}

void bare_recursions(const dimension::Study& study) {
    for (const batch::TrafficRecord& record : study.file.records)
        for (const float traffic : {record.traffic, record.traffic * growth})
            benchmark::DoNotOptimize(bare_recursion(traffic, study.parameters.grade_of_service));
}

bool compare(const std::string& name, DimensioningMode mode, double ratio) {
    dimension::Study study = make_study(mode);
    return bench::add_comparison({.name = name,
                                  .subject = [study]() mutable { forecast_on_screen(study); },
                                  .baseline = [study] { bare_recursions(study); },
                                  .goal = bench::Goal::AtMostTimesAsLong,
                                  .ratio = ratio});
}

const bool added = compare("forecast, Erlang B", DimensioningMode::ErlangB, 5) &&
                   compare("forecast, Erlang C", DimensioningMode::ErlangC, 5) &&
                   compare("forecast, queued", DimensioningMode::Queued, 20);

}  // namespace
