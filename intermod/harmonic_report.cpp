/*
 * Runs the study of two-signal products. It lists the channels, times a fixed loop to estimate the
 * running time, and then takes the orders one by one. Within an order every pair of coefficients
 * is searched separately, and a callback prints and counts each hit while the search is still
 * going on. The workload record feeds both the estimates and the calculation count that is
 * returned.
 */
#include "intermod/harmonic_report.h"

#include "intermod/estimates.h"
#include "intermod/harmonic_search.h"
#include "intermod/stopwatch.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/program.h"

namespace intermod {
namespace {

using namespace platform;

void list_channels(const ChannelPlan& plan) {
    set_colours(Colour::White, Colour::Black);
    print_line("TX Freq        RX Freq");
    for (std::size_t entry = 0; entry < plan.tx.size(); ++entry) {
        print_number(plan.tx[entry]);
        next_print_zone();
        // The RX list may be the shorter one; with 3 TX and 2 RX entries the third row shows 0.
        print_number(entry < plan.rx.size() ? plan.rx[entry] : 0.0f);
        end_print_line();
    }
}

// Does 200 * 200 = 40,000 additions as a yardstick for the machine's speed. The estimates are
// computed from the time it takes, so they shift when the number of rounds is changed.
void run_timing_loop() {
    constexpr int rounds = 200;
    // Being volatile, the sum must really be stored each time; otherwise the compiler could drop
    // the whole loop.
    [[maybe_unused]] volatile float sum = 0;
    for (int outer = 1; outer <= rounds; ++outer)
        for (int inner = 1; inner <= rounds; ++inner)
            sum = static_cast<float>(outer + inner);
}

void report_hit(const Study& study, const HarmonicHit& hit) {
    // Both layouts take the same four values in the same order, so a picture needs four number
    // fields.
    const auto through = [&hit](std::string_view picture) {
        return format_picture(picture, hit.tx_a, hit.tx_b, hit.rx, hit.product);
    };
    print_line(through(" ####.####, ####.###,RX ####.### FREQ ####.### "));
    // Without a printer this spares a second formatting for every hit.
    if (study.settings.printer)
        study.printer_copy(through("####.####, ####.####,RX ####.####,FREQ ####.####"));
}

void report_order_heading(const Study& study, int order, float time_unit) {
    end_print_line();
    print_line(format_picture(" INTERMOD PRODUCTS OF ORDER #####", order));
    study.printer_copy("");
    study.printer_copy("");
    study.printer_copy(format_picture("INTERMOD PRODUCTS OF ORDER #####", order));
    print_line(format_picture("Estimated time to run this section   #####.#  seconds",
                              harmonic_order_seconds(time_unit, order)));
}

/// Gives the number of hits.
std::int64_t report_order(const Study& study, int order) {
    std::int64_t hits = 0;
    const OnHarmonicHit on_hit = [&](const HarmonicHit& hit) {
        report_hit(study, hit);
        ++hits;
    };
    // Order 5 gives the pairs 4 and 1, then 3 and 2. Each gets its own column heading, even if it
    // has no hits.
    for (const Coefficients pair : coefficient_pairs(order)) {
        study.printer_copy(format_picture("Product ##  Product ##      RX Freq   Intermod Freq",
                                          pair.of_a, pair.of_b));
        print_line(format_picture("Product ##  Product ##     RX Freq     Intermod Freq", pair.of_a,
                                  pair.of_b));
        search_harmonic_products(study.plan.tx, study.receivers, pair, on_hit, check_break);
    }
    // Tested after all pairs, so the line appears at most once for an order.
    if (hits == 0) study.report("NO PRODUCTS OF THIS ORDER");
    return hits;
}

}  // namespace

HarmonicTotals run_harmonic_study(const Study& study) {
    const StudySettings& settings = study.settings;
    const HarmonicWorkload workload{study.tx_count(), study.rx_count(), settings.order,
                                    settings.odd_only};
    list_channels(study.plan);

    // Has to start before the loop that it measures.
    const Stopwatch stopwatch;
    run_timing_loop();
    print_line(format_picture("estimated time to process this data ######.##  seconds",
                              harmonic_search_seconds(workload, stopwatch.seconds())));
    const float time_unit = harmonic_time_unit(workload, stopwatch.seconds());

    std::int64_t hits = 0;
    // Order 2 is the lowest possible, as both coefficients are at least 1; a study of odd orders
    // starts at 3.
    for (int order = settings.odd_only ? 3 : 2; order <= settings.order;
         order += study.order_step()) {
        report_order_heading(study, order, time_unit);
        hits += report_order(study, order);
    }
    end_print_line();
    print_line("Total HARMONIC intermod products found" + plain_number(hits));
    // The calculation count is worked out from the workload, not counted during the search.
    return {hits, calculation_count(workload)};
}

}  // namespace intermod
