/*
 * Prints a finished site list line by line, in columns fixed by the pictures. The report opens
 * with the heading and the assumptions, and the sites follow. After every 40th site a new page
 * repeats the heading and the column titles. The totals, which come ready with the list, close the
 * report.
 */
#include "batch/dimension/printed_report.h"

#include "platform/clock.h"
#include "platform/narrowing.h"
#include "platform/printer.h"

namespace dimension {
namespace {

using namespace platform;

constexpr int sites_per_page = 40;

void print_value(std::string_view label, float value) {
    printer_line(std::string(label) + plain_number(value));
}

void print_rule(std::size_t length) {
    printer_line(std::string(length, '-'));
}

void print_heading(const Study& study, float subscribers) {
    printer_end_line();
    printer_line("DATE OF RUN  " + date_text());
    printer_end_line();
    print_value("TRAFFIC FORECAST FOR CUSTOMER BASE ", subscribers);
    printer_line(format_picture(R"(\                                                  \)",
                                study.file.header));
}

void print_assumptions(const Study& study) {
    const Parameters& parameters = study.parameters;
    printer_line("Assumptions:");
    print_value("Based on traffic for customer base ", study.file.customer_base);
    print_value("Minimum channel size at a base=", parameters.minimum);
    print_value("Minimum channel step size", parameters.increment);
    // A maximum of 0 stands for no limit, so there is no figure to print.
    if (parameters.maximum != 0)
        printer_line("Maximum channels per cell= " + plain_number(parameters.maximum));

    if (parameters.mode == DimensioningMode::Queued) {
        print_value("Assumed call holding time(sec)=", parameters.holding_time_s);
        print_value("Assumed queue length(sec)     =", parameters.queue_length_s);
    } else {
        print_value("Assumed GOS=  ", parameters.grade_of_service);
        printer_line(parameters.mode == DimensioningMode::ErlangB ? "Erlang B used"
                                                                  : "Erlang C used");
    }
}

void print_column_titles() {
    printer_end_line();
    printer_line("                                       ORIGINAL             FORECAST");
    printer_line("BASE STATION                      TRAFFIC      CCTS      TRAFFIC   CCTS");
}

// Takes the study and the subscribers because the heading is printed again on each new page; the
// assumptions are not repeated.
void start_page(int page, const Study& study, float subscribers) {
    printer_end_line();
    printer_line(format_picture("                     Page Number  ##### follows", page));
    printer_line("                             PAGE NUMBER" + plain_number(page));
    print_heading(study, subscribers);
    print_column_titles();
    print_rule(72);
}

/// A half goes to the even hundredth, where the picture alone would round it up.
double to_hundredths(double traffic) {
    // For example, 0.125 erlangs are 12.5 hundredths, which round to 12 and print as 0.12.
    return round_half_even(traffic * 100) / 100;
}

void print_site(const Site& site) {
    // The present load goes under ORIGINAL and the other under FORECAST. An extra full site has an
    // empty present load, so its first pair of figures is zero.
    printer_line(
        format_picture(R"(\                       \    #######.##   #######   #######.##  #######)",
                       site.name, to_hundredths(site.present.traffic), site.present.circuits,
                       to_hundredths(site.forecast.traffic), site.forecast.circuits));
}

void print_totals(const Study& study, const SiteList& list) {
    const Site& totals = list.totals;
    print_rule(81);
    // These columns must stay in line with those of print_site. The forecast circuits get eight
    // places instead of seven, as a sum can outgrow the figure of one site.
    printer_line(
        format_picture("TOTALS                       #######.##   #######   #######.## ######## ",
                       totals.present.traffic, totals.present.circuits, totals.forecast.traffic,
                       totals.forecast.circuits));
    printer_end_line();
    printer_line(
        format_picture("Traffic per subscriber  ##.####    ", traffic_per_subscriber(study, list)));
    // Extra full sites count too, since each has its own entry in the list.
    printer_line(format_picture("Total number of base stations #####    ", list.sites.size()));
}

}  // namespace

void print_forecast_report(const Study& study, float subscribers, const SiteList& list) {
    print_heading(study, subscribers);
    print_assumptions(study);
    print_column_titles();
    print_rule(71);

    int printed = 0;
    for (const Site& site : list.sites) {
        print_site(site);
        // The page number follows from the sites printed: after site 40 it is 40 / 40 + 1 = 2. The
        // test comes after the printing, so a list of exactly 40 sites still starts page 2, which
        // then holds just the totals.
        if (++printed % sites_per_page == 0)
            start_page(printed / sites_per_page + 1, study, subscribers);
    }
    print_totals(study, list);
}

}  // namespace dimension
