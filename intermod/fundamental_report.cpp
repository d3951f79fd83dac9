/*
 * Runs the study of multi-signal products. A silent search of order 2 is timed first, and the
 * depth estimates drawn from it help the user to choose how far to go. Each order is then searched
 * in turn, with its hits reported as they are found and added to the total.
 */
#include "intermod/fundamental_report.h"

#include "intermod/depth_choice.h"
#include "intermod/fundamental_search.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/program.h"

namespace intermod {
namespace {

using namespace platform;

// Runs inside the search's callback and must be done with hit.terms when it returns, since the
// span is not valid after that.
void report_hit(const Study& study, const FundamentalHit& hit) {
    study.report("");
    study.report(format_picture("INTERFERENCE FREQUENCY  ######.###", hit.product));
    for (const float term : hit.terms)
        study.report(plain_number(term));
}

void search_order(const Study& study, int order, const OnFundamentalHit& on_hit) {
    search_fundamental_products(study.plan.tx, study.receivers, order, on_hit, check_break);
}

std::int64_t report_order(const Study& study, int order) {
    end_print_line();
    print_line("Looking at intermod order  " + plain_number(order));
    study.printer_copy("Intermod of order " + plain_number(order));
    std::int64_t hits = 0;
    search_order(study, order, [&](const FundamentalHit& hit) {
        report_hit(study, hit);
        ++hits;
    });
    end_print_line();
    print_line(
        format_picture("Fundamental products of order ### total number ######", order, hits));
    return hits;
}

}  // namespace

std::optional<std::int64_t> run_fundamental_study(const Study& study) {
    end_print_line();
    end_print_line();
    // Has to be created right before the search, so that the time covers little else.
    const Stopwatch pair_search;
    // The empty callback keeps these hits out of both the report and the total.
    search_order(study, 2, [](const FundamentalHit&) {});

    const std::optional<int> depth =
        choose_depth(show_depth_estimates(study.tx_count(), pair_search));
    if (!depth) return std::nullopt;
    std::int64_t hits = 0;
    for (int order = least_depth; order <= *depth; order += study.order_step())
        hits += report_order(study, order);
    return hits;
}

}  // namespace intermod
