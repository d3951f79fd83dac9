#include "intermod/fundamental_report.h"

#include "intermod/depth_choice.h"
#include "intermod/fundamental_search.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/program.h"

namespace intermod {
namespace {

using namespace platform;

enum class Hits { Counted, Reported };

void report_hit(const Study& study, const FundamentalHit& hit) {
    study.report("");
    study.report(format_picture("INTERFERENCE FREQUENCY  ######.###", hit.product));
    for (const float term : hit.terms)
        study.report(plain_number(term));
}

std::int64_t search_order(const Study& study, int order, Hits treatment) {
    std::int64_t hits = 0;
    const OnFundamentalHit on_hit = [&](const FundamentalHit& hit) {
        ++hits;
        if (treatment == Hits::Reported) report_hit(study, hit);
    };
    search_fundamental_products(study.plan.tx, study.receivers, order, on_hit, check_break);
    return hits;
}

std::int64_t report_order(const Study& study, int order) {
    end_print_line();
    print_line("Looking at intermod order  " + plain_number(order));
    study.printer_copy("Intermod of order " + plain_number(order));
    const std::int64_t hits = search_order(study, order, Hits::Reported);
    end_print_line();
    print_line(
        format_picture("Fundamental products of order ### total number ######", order, hits));
    return hits;
}

}  // namespace

std::optional<std::int64_t> run_fundamental_study(const Study& study) {
    end_print_line();
    end_print_line();
    const Stopwatch pair_search;
    std::int64_t hits = search_order(study, 2, Hits::Counted);

    const std::optional<int> depth =
        choose_depth(show_depth_estimates(study.tx_count(), pair_search));
    if (!depth) return std::nullopt;
    for (int order = least_depth; order <= *depth; order += study.order_step())
        hits += report_order(study, order);
    return hits;
}

}  // namespace intermod
