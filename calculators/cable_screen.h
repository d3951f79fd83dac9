#pragma once

#include "calculators/cable_search.h"
#include "calculators/cable_table.h"
#include "kit/menu.h"
#include "kit/screen_settings.h"
#include "platform/geometry.h"

/// The pieces of the cable selection's screen, for the calculator and for the tour.
namespace calculators {

void show_selection_title(kit::ScreenMode mode, GaugeSystem system);

/// The framed list of layouts, for kit::run_menu or kit::draw_menu. Its item numbers are the values
/// of CableLayout, and the first is the default.
kit::Menu layout_menu(kit::ScreenMode mode);

/// Where the current is asked or shown.
inline constexpr platform::Position current_place{6, 50};

/// Blanks that place and prints the unit under it.
void prepare_current_place();

/// Where the chosen cable stands on row 21, and the box round it.
struct CableLinePlace {
    int column;
    platform::Rect outline;
};

/// The chosen cable, or with a beep the reason why there is none, in the bright colours; the
/// normal colours follow.
void show_cable_choice(kit::ScreenMode mode, const CableTable& table, GaugeSystem system,
                       CableChoice choice, const CableLinePlace& place);

}  // namespace calculators
