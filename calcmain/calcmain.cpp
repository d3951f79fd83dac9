#include "calcmain/calcmain.h"

#include "calcmain/tour.h"
#include "kit/calculation.h"
#include "platform/console.h"
#include "platform/errors.h"

namespace calcmain {

using namespace platform;

void run() {
    const kit::ColorConfigFile settings = kit::read_color_config_file();
    // The menus and pictures need pixels, so another mode only leaves out frames and colours.
    set_screen_mode(graphics_mode);
    tour_to_restart_point(settings);

    const auto lap = [&] {
        tour_from_restart_point(settings);
        tour_to_restart_point(settings);
    };
    // An error, like Esc, leads to the start of the next pass.
    kit::repeat_from_restart_point([&lap] { set_error_point(lap, [] {}); });
}

}  // namespace calcmain
