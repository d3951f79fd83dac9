/*
 * Demonstrates how much traffic must have been offered to a group of circuits that carries a given
 * amount. The traffic and the method are drawn at random, the number of circuits follows from the
 * traffic, and the result is printed with the matching loss or retry figure. Under Erlang B the
 * search reports back through print_progress, whose lines are wiped before the result appears. The
 * circuits are checked before the calculation, as both methods need more circuits than erlangs.
 */
#include "calcmain/offered_traffic_screen.h"

#include "calcmain/demo_input.h"
#include "calcmain/extended.h"
#include "calcmain/offered_traffic.h"
#include "kit/frames.h"
#include "kit/messages.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/random.h"

namespace calcmain {
namespace {

using namespace platform;

void show_method(const kit::ColorConfigFile& settings, TrafficMethod method) {
    constexpr kit::MenuItem items[] = {{10, 56, "  ERLANG C", "* ERLANG C"},
                                       {12, 56, "  ERLANG B", "* ERLANG B"}};
    // The enumerators are numbered in the order of the items, so the method serves directly as the
    // choice.
    show_choice(settings, items, {430, 115, 580, 175}, static_cast<int>(method));
    wait_seconds(4);
}

/// Calls that wait are not lost, so all that is offered is carried.
void print_erlang_c_result(kit::ScreenMode mode, float carried_erlangs, int circuits) {
    const std::optional<Extended> retries = retry_percent(carried_erlangs, circuits);
    // Without an answer nothing is printed, though show_offered_traffic still waits.
    if (!retries) return;
    kit::print_bright(mode, {{19, 15, format_picture("Offered traffic =#####.##", carried_erlangs)},
                             {21, 15, format_picture("%Retry traffic   =#####.##", *retries)}});
}

void print_progress(int pass, float next_erlangs) {
    print_at(18, 50, "current itteration" + plain_number(pass));
    print_at(19, 50, "traffic value     " + plain_number(next_erlangs));
}

void print_erlang_b_result(kit::ScreenMode mode, float carried_erlangs, int circuits) {
    const float offered = offered_traffic_search(carried_erlangs, circuits, print_progress).erlangs;
    print_blanks(18, 50, 26);
    print_blanks(19, 50, 28);
    // The search starts no lower than the carried traffic and steps upwards, so the divisor is
    // above 0. The result is a share, not a percentage: 100 erlangs offered and 98 carried give
    // 0.02.
    const Extended grade = effective_grade_of_service(offered, carried_erlangs);
    kit::print_bright(mode, {{19, 15, format_picture("Offered Traffic = #####.##", offered)},
                             {21, 15, format_picture("Effective  GOS  = #.######", grade)}});
}

}  // namespace

void demonstrate_offered_traffic(const kit::ColorConfigFile& settings) {
    clear_screen();
    kit::show_framed_title(
        settings.mode, {40, 10, 600, 85},
        {{4, 9, " ITERATIVE METHOD FOR CALCULATING OFFERED TRAFFIC FROM CARRIED "}});

    // The added 0.1 keeps a draw of 0 from giving no traffic at all, since the formulas divide by
    // it.
    const auto carried_erlangs = static_cast<float>(200 * next_random() + 0.1);
    show_entry({10, 15, "Carried Traffic     ", 32}, carried_erlangs);

    show_method(settings, TrafficMethod::ErlangB);
    const auto method = static_cast<TrafficMethod>(random_nonzero(2, 0.9999));
    show_method(settings, method);

    const int circuits = ample_circuits(carried_erlangs);
    show_entry({12, 15, "Number of Circuits  ", 36}, circuits);
    check_circuits(carried_erlangs, circuits);

    show_offered_traffic(settings.mode, method, carried_erlangs, circuits);
    print_blanks(23, 4, 53);
    print_blanks(20, 7, 32);
}

void check_circuits(float carried_erlangs, int circuits) {
    // Equality is refused as well: 20 erlangs on 20 circuits bring the complaint. Nothing is
    // returned, so the caller does not learn of it.
    if (circuits > carried_erlangs) return;
    kit::complain_until_key({{20, 15, "  Please check your input parameters ", 45},
                             {21, 15, "traffic cannot be greater than circuits", 45},
                             {22, 15, "      press any key to continue", 45}});
}

void show_offered_traffic(kit::ScreenMode mode, TrafficMethod method, float carried_erlangs,
                          int circuits) {
    if (method == TrafficMethod::ErlangC)
        print_erlang_c_result(mode, carried_erlangs, circuits);
    else
        print_erlang_b_result(mode, carried_erlangs, circuits);
    wait_seconds(6);
}

}  // namespace calcmain
