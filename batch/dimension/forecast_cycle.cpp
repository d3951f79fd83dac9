/*
 * Repeats forecasts over one study until the planner leaves. Each round shows the summary, asks
 * for a number of subscribers, runs the forecast engine and, if a site list comes of it, sends
 * that to the printer or the screen. A forecast beyond the limits gives a message instead of a
 * list, and the cycle goes on. Progress is shown by callbacks handed to the engine and to the list
 * builder.
 */
#include "batch/dimension/forecast_cycle.h"

#include "batch/dimension/forecast.h"
#include "batch/dimension/printed_report.h"
#include "batch/dimension/site_model.h"
#include "batch/dimension/site_table.h"
#include "batch/dimension/summary_screen.h"
#include "kit/ask.h"
#include "kit/choosers.h"
#include "kit/colours.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace dimension {
namespace {

using namespace platform;
using kit::full_graphics;

bool wants_forecast(const Study& study, float previous_forecast) {
    if (study.parameters.mode == DimensioningMode::Queued)
        show_queued_summary(full_graphics, study, previous_forecast);
    else
        show_erlang_summary(full_graphics, study, previous_forecast);

    print_at(22, 40, "Cursor to Select,ESC to Exit");
    const kit::Choice choice =
        kit::choose_one_of_two(19, 50, "EXIT PROGRAM", "MORE FORECASTS", full_graphics);
    // The next question is put at row 22, column 50, inside the area wiped here; the old hint
    // would otherwise run into it.
    print_blanks(19, 50, 16);
    print_blanks(20, 50, 20);
    print_blanks(22, 40, 28);
    return choice == kit::Choice::Second;
}

float ask_subscribers() {
    constexpr kit::Message complaint{
        23, 20, "THE CUSTOMER FORECAST MUST BE A POSITIVE NUMBER LESS THAN 1,000,000,000", 53};
    return kit::ask_number({22, 50, "CUSTOMER FORECAST"}, [&](float subscribers) {
        return kit::require(subscribers >= 0 && subscribers <= 1e9f, complaint);
    });
}

void show_current_base(int base) {
    print_at(21, 10, "Current run  " + plain_number(base));
}

void show_every_hundredth_site(int site, SiteKind kind) {
    // Called for each site listed, but a list of 250 sites shows only 100 and then 200.
    if (site % 100 != 0) return;
    print_at(20, 10,
             format_picture(kind == SiteKind::ExtraFullSite ? "#####  BASE STATIONS PROCESSED"
                                                            : "#####  BASE STATIONS PROCESSES",
                            site));
}

// The totals can be shown although there is no list, because the engine counts sites and channels
// without listing them.
void show_caution(float subscribers, const Forecast& forecast) {
    clear_screen();
    beep();
    kit::print_labels({
        {5, 10,
         format_picture("CAUTION: the number of base sites exceeds the limit of ####", site_limit)},
        {6, 10, "A full run cannot be completed.It is suggested"},
        {7, 10, "that you split the traffic file to multiples "},
        {8, 10, format_picture("of less than ##### bases for the projection", site_limit)},
        {9, 10, format_picture("The largest system that can be run has #### bases", site_limit)},
        {10, 10, "Contact KESTREL for a FREE upgrade to your needs"},
    });
    // Stays in force until the normal colours are set again, so the way out of this function must
    // pass that call.
    kit::use_bright_colours();
    kit::print_labels({
        {14, 10, format_picture("FOR A FORECAST OF  ########## SUBSCRIBERS", subscribers)},
        {15, 10, format_picture("A TOTAL OF ####### BASE STATIONS", forecast.total_sites)},
        {16, 10, format_picture("AND ######### CHANNELS ARE REQUIRED", forecast.total_channels)},
        {20, 10, "(Press Any Key to Continue)"},
    });
    kit::read_key();
    kit::use_normal_colours();
}

void report(const Study& study, float subscribers, const SiteList& list) {
    beep();
    if (kit::choose_one_of_two(16, 60, "PRINTER OUTPUT", "SCREEN OUTPUT", full_graphics) ==
        kit::Choice::First)
        print_forecast_report(study, subscribers, list);
    else
        show_site_table(study, subscribers, list);
}

}  // namespace

void run_forecast_cycle(const Study& study) {
    // Before any forecast the summary starts from the file's own customer base, for which the
    // traffic is scaled by 1.
    float subscribers = study.file.customer_base;
    while (wants_forecast(study, subscribers)) {
        subscribers = ask_subscribers();
        // Without a list the planner has already been told why, and the number entered still goes
        // to the next summary.
        if (const auto list = forecast_sites(study, subscribers)) report(study, subscribers, *list);
    }
}

std::optional<SiteList> forecast_sites(const Study& study, float subscribers) {
    // Binding the rule to the study's parameters here keeps the choice between Erlang and queueing
    // formulas out of the engine.
    const std::optional<Forecast> forecast = run_forecast(
        study, subscribers,
        [&](float traffic) { return channels_needed(study.parameters, traffic); },
        show_current_base);
    print_blanks(21, 10, 32);

    if (!forecast) {
        kit::flash_message({.row = 21,
                            .column = 10,
                            .text = "ONE SITE WOULD NEED MORE THAN 32767 CHANNELS",
                            .seconds = 2});
        return std::nullopt;
    }
    // Tested on the counts before any site is listed, because the list takes one entry per site
    // and a wild forecast could ask for millions.
    if (forecast->total_sites > site_limit) {
        show_caution(subscribers, *forecast);
        return std::nullopt;
    }
    return build_site_list(study, *forecast, show_every_hundredth_site);
}

}  // namespace dimension
