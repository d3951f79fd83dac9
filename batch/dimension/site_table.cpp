/*
 * Puts the report of present and forecast traffic and circuits on the screen and keeps it there
 * while the reader scrolls. show_site_table holds the whole state in one ScrollList, which each
 * turn of its loop passes through scroll_report_window and then, if need be, to draw_sites. The
 * first turn reads no key and draws everything; later turns redraw the site rows alone, and only
 * after the cursor has moved. The totals are drawn once, so nothing in the loop may wipe their
 * rows afterwards.
 */
#include "batch/dimension/site_table.h"

#include <algorithm>

#include "kit/colours.h"
#include "kit/frames.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/picture.h"

namespace dimension {
namespace {

using namespace platform;

constexpr Rect table_port{1, 30, 600, 120};
constexpr int first_site_row = 4;
constexpr int visible_sites = 5;

void draw_sites(const std::vector<Site>& sites, const kit::ScrollList& window) {
    clear_screen();
    draw_box({40, 3, 530, 85});
    // Sites are numbered from 1 but the vector from 0. With top at 3, site 5 is sites[4] and goes
    // on row 4 + 5 - 3 = 6.
    for (int number = window.top; number <= window.bottom; ++number) {
        const Site& site = sites[number - 1];
        set_colours(number == window.cursor ? Colour::Yellow : Colour::BrightWhite, Colour::Black);
        print_at(first_site_row + number - window.top, 10,
                 format_picture(R"(\                    \ ###.##    ####     ###.##    ####)",
                                site.name, site.present.traffic, site.present.circuits,
                                site.forecast.traffic, site.forecast.circuits));
    }
    // The same sum as for the site rows, so the star stands beside the yellow line.
    print_at(first_site_row + window.cursor - window.top, 7, "*");
}

void draw_totals(const Study& study, float subscribers, const SiteList& list) {
    const Site& totals = list.totals;
    print_at(
        10, 22,
        format_picture("TOTALS #######.## ####### #######.## #######", totals.present.traffic,
                       totals.present.circuits, totals.forecast.traffic, totals.forecast.circuits));
    set_colours(Colour::Green, Colour::Black);
    print_at(12, 22, "(Use Arrow Keys To Scroll)");

    kit::use_bright_colours();
    print_at(18, 10,
             format_picture(R"(Traffic File \                                       \)",
                            study.file.header));
    print_at(19, 10, "FOR A FORECAST BASE OF  " + plain_number(subscribers));
    print_at(20, 10, "Total number of base stations" + plain_number(list.sites.size()));
    print_at(21, 10,
             format_picture("Traffic per subscriber #.#### ", traffic_per_subscriber(study, list)));
    print_at(22, 10, "ENTER to EXIT");
}

}  // namespace

void show_site_table(const Study& study, float subscribers, const SiteList& list) {
    clear_screen();
    set_view_port(table_port);
    kit::print_labels({{1, 10, "                                             New     New "},
                       {2, 10, "BASE STATION            Traffic   Circuits Traffic Circuits"}});

    const int count = static_cast<int>(list.sites.size());
    // For an empty list bottom becomes 0, below top, so the loop over the sites has no turn and
    // does not index the vector.
    kit::ScrollList window{
        .first = 1, .last = count, .top = 1, .bottom = std::min(count, visible_sites), .cursor = 1};
    for (bool drawn = false; !window.done; drawn = true) {
        // Kept from before the key is applied: a key that leaves the cursor where it was costs no
        // redraw.
        const int previous = window.cursor;
        kit::use_normal_colours();
        window = scroll_report_window(window, drawn);
        if (!drawn || window.cursor != previous) draw_sites(list.sites, window);
        if (!drawn) draw_totals(study, subscribers, list);
    }
    // The port was narrowed to the table above; the next screen expects the inner one.
    set_view_port(kit::inner_screen);
}

// Clearing the mark first means that the loop in show_site_table can end only through what
// step_scroll_list gives back.
kit::ScrollList scroll_report_window(kit::ScrollList window, bool read_key) {
    window.done = false;
    return read_key ? kit::step_scroll_list(window) : window;
}

}  // namespace dimension
