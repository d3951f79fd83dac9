/*
 * Times pairs of jobs with Google Benchmark and prints how subjects compare with their baselines.
 * add_comparison fills the list held by comparisons(), and has to be called before main walks that
 * list. main registers two timings for an entry, and RatioReporter adds up their times by name as
 * runs finish. Finalize finds a pair again by the ", baseline" suffix, so the spelling there and
 * in main must stay the same.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <cstdio>
#include <map>
#include <vector>

#include "bench/comparison.h"
#include "platform/host/terminal_host.h"
#include "platform/machine.h"

namespace bench {
namespace {

std::vector<Comparison>& comparisons() {
    // Being a local static, the list is built on first use, so entries can be added during static
    // initialisation.
    static std::vector<Comparison> all;
    return all;
}

void register_timing(const std::string& name, const std::function<void()>& work) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [work](benchmark::State& state) {
                                     // Opened once and shared by the timings. The host and machine
                                     // are set up outside the loop, so their cost is not timed.
                                     static const int nowhere = ::open("/dev/null", O_RDWR);
                                     platform::host::TerminalHost host(nowhere, nowhere);
                                     const platform::Machine machine(host);
                                     while (state.KeepRunning())
                                         work();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

/// Prints the timings as usual and then each ratio beside its target.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as a mean are skipped, as they would count repetitions twice. The
        // function name lacks suffixes such as /real_time, so it equals the registered name.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.run_name.function_name] += run.GetAdjustedRealTime();
    }

    void Finalize() override {
        std::puts("");
        for (const Comparison& comparison : comparisons()) {
            const double subject = times_[comparison.name];
            const double baseline = times_[comparison.name + ", baseline"];
            // A timing that a filter left out reads as 0, and its pair gets no line.
            if (subject > 0 && baseline > 0) print_ratio(comparison, subject / baseline);
        }
    }

private:
    static void print_ratio(const Comparison& comparison, double share_of_baseline) {
        const bool at_most = comparison.goal == Goal::AtMostTimesAsLong;
        // With 2 ms against 10 ms the share is 0.2, which is 5 times as fast.
        const double ratio = at_most ? share_of_baseline : 1 / share_of_baseline;
        const bool met = at_most ? ratio <= comparison.ratio : ratio >= comparison.ratio;
        std::printf("%-30s %8.1f times as %s   target: at %s %-3g   %-6s   %s\n",
                    comparison.name.c_str(), ratio, at_most ? "long" : "fast",
                    at_most ? "most" : "least", comparison.ratio, met ? "met" : "MISSED",
                    comparison.remark ? comparison.remark().c_str() : "");
    }

    std::map<std::string, double> times_;
};

}  // namespace

bool add_comparison(Comparison comparison) {
    comparisons().push_back(std::move(comparison));
    return true;
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const bench::Comparison& comparison : bench::comparisons()) {
        bench::register_timing(comparison.name, comparison.subject);
        bench::register_timing(comparison.name + ", baseline", comparison.baseline);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
