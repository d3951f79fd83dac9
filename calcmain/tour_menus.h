#pragma once

/// The suite's menus, working themselves: the mark rests on the last item, then stands on the
/// given one (from 1) for five seconds. They are drawn in full whatever the settings, and leave
/// the whole screen as the view port.
namespace calcmain {

void show_trunked_radio_menu(int item);
/// Alone among them, it expects a clear screen.
void show_mobile_rf_menu(int item);
void show_traffic_menu(int item);
void show_traffic_engineering_menu(int item);
void show_power_menu(int item);

}  // namespace calcmain
