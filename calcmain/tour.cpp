/*
 * Chains the suite's demonstrations in a fixed order, with menus in between that move their mark
 * to the item played next. The settings are all that either half is given, and the second half
 * takes no result from the first.
 */
#include "calcmain/tour.h"

#include "calcmain/cable_example.h"
#include "calcmain/converter_screen.h"
#include "calcmain/coupling_pictures.h"
#include "calcmain/coupling_screen.h"
#include "calcmain/offered_traffic_screen.h"
#include "calcmain/outage_screen.h"
#include "calcmain/path_loss_screen.h"
#include "calcmain/phased_array_screen.h"
#include "calcmain/queueing_screens.h"
#include "calcmain/title_screen.h"
#include "calcmain/tour_menus.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace calcmain {
namespace {

using namespace platform;

// The menu items that the tour chooses.
constexpr int units_conversion = 1;
// Item numbers count from 1 in the order of the lists in tour_menus.cpp, so moving an entry there
// means changing its number here. The microwave link, for instance, is fourth in the mobile RF
// list.
constexpr int microwave_link = 4;
constexpr int phased_arrays = 5;
constexpr int antenna_coupling = 7;
constexpr int half_wave_received_power = 2;
constexpr int queueing_traffic = 2;
constexpr int non_queueing_traffic = 3;
constexpr int offered_from_measured = 2;
constexpr int cable_selection = 2;

void wait_and_clear(int seconds) {
    wait_seconds(seconds);
    clear_screen();
}

}  // namespace

void tour_to_restart_point(const kit::ColorConfigFile& settings) {
    const kit::ScreenMode mode = settings.mode;
    show_title_screen(mode);
    set_view_port(kit::inner_screen);
    clear_screen();

    show_trunked_radio_menu(units_conversion);
    clear_screen();
    demonstrate_converter(settings);
    wait_and_clear(5);

    show_mobile_rf_menu(microwave_link);
    // The outage example works on the same link, so the path is kept and passed on to it.
    const LinkPath path = demonstrate_path_loss(mode);
    demonstrate_outage(settings, path);
    // show_mobile_rf_menu does not clear the screen itself, so each call to it here comes after a
    // clear.
    clear_screen();

    show_mobile_rf_menu(antenna_coupling);
    draw_coupling_geometry();
    wait_seconds(6);
    draw_mutual_impedance_diagram();
    wait_seconds(8);
    show_near_field_menu(half_wave_received_power);
    wait_seconds(4);
    show_coupling(mode, random_coupling_inputs(), DipoleKind::HalfWave);
    clear_screen();

    show_mobile_rf_menu(phased_arrays);
    show_phased_array_notes();
    wait_seconds(10);
    kit::use_bright_colours(mode);
}

// Opens with the example for the notes that end the first half. The menus used here clear the
// screen themselves, so no clearing stands between the steps.
void tour_from_restart_point(const kit::ColorConfigFile& settings) {
    const kit::ScreenMode mode = settings.mode;
    demonstrate_phased_array(mode);

    show_traffic_menu(non_queueing_traffic);
    show_traffic_engineering_menu(offered_from_measured);
    demonstrate_offered_traffic(settings);

    show_traffic_menu(queueing_traffic);
    demonstrate_queueing(mode);

    show_power_menu(cable_selection);
    demonstrate_cable_selection(mode);
    wait_seconds(6);
}

}  // namespace calcmain
