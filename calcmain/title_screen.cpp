/*
 * Puts up the opening title for a moment: nested frames and a filled area where the mode has
 * graphics, then the text, which is printed in either case.
 */
#include "calcmain/title_screen.h"

#include "kit/colours.h"
#include "kit/labels.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace calcmain {

using namespace platform;

void show_title_screen(kit::ScreenMode mode) {
    clear_screen();
    if (mode.has_graphics()) {
        draw_box({58, 48, 582, 172}, Colour::LightBlue);
        draw_box({60, 50, 580, 170}, Colour::LightBlue);
        set_view_port({70, 60, 570, 160});
        flood_fill({100, 100}, Colour::Green, Colour::Blue);
    }
    print_at(7, 19, "       MOBILE NETWORK PLANNER  v 3.0        ");
    kit::use_normal_colours(mode);
    kit::print_labels({{15, 20, " A selection of engineering routines for "},
                       {17, 21, "  MOBILE NETWORK PLANNING         "}});
    move_cursor(24, 27);
    kit::use_bright_colours(mode);

    wait_seconds(2);
    // The view port set for the fill is dropped before the clearing, so that the next screen
    // starts with the whole area.
    reset_view_port();
    clear_screen();
}

}  // namespace calcmain
