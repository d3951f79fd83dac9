/*
 * Tells the user how deep a study can go within set times, then asks for the depth to search.
 * show_depth_estimates adds up the time order by order and notes the last depth that stays within
 * an hour. choose_depth takes that estimate and asks for consent when the chosen depth goes beyond
 * it.
 */
#include "intermod/depth_choice.h"

#include "intermod/prompts.h"
#include "platform/console.h"
#include "platform/narrowing.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace intermod {
namespace {

using namespace platform;

// An entry's text is printed when the running total passes its limit. The one-hour entry also sets
// hour_depth, so removing it would end the request for consent.
constexpr struct {
    int minutes;
    const char* text;
} thresholds[] = {
    {1, "Depth of study in less than a minute......"},
    {10, "Depth of study in less than ten minutes..."},
    {30, "Depth of study for less than 30 minutes..."},
    {minutes_per_hour, "Depth of study in less than an hour......."},
    {8 * minutes_per_hour, "Depth of study in less than eight hours..."},
    {minutes_per_day, "Depth of study for less than 1 day........"},
    {minutes_per_week, "Depth of study in less than one week......"},
};

constexpr std::string_view invitation[] = {
    "",
    "*********************************************",
    "Ready for study of A+/-B+/C...+/-N... Products",
    "*********************************************",
    "CAUTION THIS CAN TAKE A LONG TIME IF TOO MANY PRODUCTS ARE LOOKED AT",
    "PRESS Ctrl+Break to Stop at any time",
    "Depth equals 0 will skip this study",
};

// Changes the unit before the number outgrows three digits: at most 60 seconds, 60 minutes, 24
// hours or 365 days. Half a minute is given as 30 seconds. Years have no upper bound, so they are
// printed as a plain number instead of through a picture.
void print_total_time(int tx_count, Minutes time) {
    const auto print_in = [tx_count](std::string_view picture, long double amount) {
        print_line(format_picture(picture, tx_count, amount));
    };
    if (time <= 1) {
        print_in("Time to run all ### frequencies is ### seconds", 60 * time);
    } else if (time <= minutes_per_hour) {
        print_in("Time to run all ### frequencies is ### minutes", time);
    } else if (time <= minutes_per_day) {
        print_in("Time to run all ### frequencies is ### hours", time / minutes_per_hour);
    } else if (time <= minutes_per_year) {
        print_in("Time to run all ### frequencies is ### days", time / minutes_per_day);
    } else {
        print_line("Time to run in years" + plain_number(time / minutes_per_year));
        print_line(format_picture("For all #### frequencies", tx_count));
    }
}

int ask_depth() {
    while (true) {
        const double depth = prompt_for_number("Select Depth of run,(see above)");
        // The answer is tested as a double, before the conversion, so a number beyond 16 bits is
        // asked for again. Negative numbers pass here, and choose_depth treats them as a skip.
        if (fits_int16(depth)) return to_int16(depth);
        print_line(number_too_large);
        beep();
    }
}

bool confirm_long_run(Minutes time) {
    beep();
    print_line(format_picture("Caution this will take ############ hours to run",
                              time / minutes_per_hour));
    beep();
    // Only a no stops the run; any other answer counts as consent.
    return !is_no(prompt_for_text("Are you sure you want to continue (Y/N)"));
}

}  // namespace

DepthEstimate show_depth_estimates(int tx_count, const Stopwatch& pair_search) {
    DepthEstimate estimate;
    for (int order = 1; order <= tx_count; ++order) {
        const Minutes before = estimate.all_depths;
        const Minutes after =
            add_minutes(before, fundamental_order_minutes(tx_count, order, pair_search.seconds()));
        for (const auto& threshold : thresholds) {
            // A limit is reported at the order that carries the total across it, with the order
            // before as the depth. One order may cross several: if order 5 takes the total from
            // 0.5 to 12 minutes, both the one-minute and the ten-minute lines show 4. A limit that
            // the total never passes prints nothing.
            if (before >= threshold.minutes || after <= threshold.minutes) continue;
            print_line(threshold.text + plain_number(order - 1));
            // Stays empty when all depths together fit in an hour, and then no consent is asked.
            if (threshold.minutes == minutes_per_hour) estimate.hour_depth = order - 1;
        }
        estimate.all_depths = after;
    }
    end_print_line();
    print_total_time(tx_count, estimate.all_depths);
    return estimate;
}

std::optional<int> choose_depth(const DepthEstimate& estimate) {
    for (const std::string_view line : invitation)
        print_line(line);
    const int depth = ask_depth();
    // Skips for 1, 2 and negative numbers as well as for the 0 that the invitation names.
    if (depth < least_depth) return std::nullopt;
    // With an hour depth of 7, a depth of 7 goes ahead at once and 8 asks first.
    const bool beyond_an_hour = estimate.hour_depth && depth > *estimate.hour_depth;
    if (beyond_an_hour && !confirm_long_run(estimate.all_depths)) return std::nullopt;
    return depth;
}

}  // namespace intermod
