/*
 * Plays one cable selection without a user: a layout is marked in the menu, a current from 1 to
 * 100 is drawn, and the cable found for the two is shown. The layout takes its pseudo-random
 * number before the current does, so swapping the draws would change what a lap shows.
 */
#include "calcmain/cable_example.h"

#include "calcmain/demo_input.h"
#include "calculators/cable_screen.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/graphics.h"
#include "platform/picture.h"

namespace calcmain {
namespace {

using namespace calculators;
using namespace platform;

constexpr GaugeSystem metric = GaugeSystem::Metric;

void show_layout(kit::ScreenMode mode, CableLayout layout) {
    kit::draw_menu(mode, layout_menu(mode), static_cast<int>(layout));
    wait_seconds(1);
}

CableTable load_metric_table() {
    return load_cable_table(metric, cable_count(metric), /*for_selection=*/true);
}

}  // namespace

void demonstrate_cable_selection(kit::ScreenMode mode) {
    clear_screen();
    reset_view_port();
    show_selection_title(mode, metric);

    show_layout(mode, CableLayout::Single);
    // Gives 1 to 6. A drawn 0 counts as 1, so 1 comes up twice as often as 2.
    const auto layout = static_cast<CableLayout>(random_nonzero(7));
    show_layout(mode, layout);

    const float current_a = random_whole(100, 1);
    prepare_current_place();
    print_at(current_place, format_picture("Current carried ###", current_a));

    const CableTable table = clear_error_point(load_metric_table);
    show_cable_choice(mode, table, metric, find_cable(table, metric, {layout, current_a}),
                      {43, {300, 265, 490, 305}});
    print_blanks(20, 5, 32);
    print_blanks(21, 5, 20);
}

}  // namespace calcmain
