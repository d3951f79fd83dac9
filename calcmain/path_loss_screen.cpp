/*
 * Demonstrates the free-space loss of a radio path whose distance, antenna heights and frequency
 * are drawn at random. The heights give a line of sight that is displayed but does not limit the
 * distance, while distance and frequency give the loss. These last three figures are returned
 * together, so that an outage can be worked out for the same path.
 */
#include "calcmain/path_loss_screen.h"

#include "calcmain/demo_input.h"
#include "kit/frames.h"
#include "kit/messages.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/picture.h"

namespace calcmain {
namespace {

using namespace platform;

float demonstrate_height(int row, std::string_view prompt) {
    // A height of 0 is allowed and adds nothing to the line of sight.
    const float height_m = random_whole(50);
    show_entry_and_wait({row, 10, prompt, 35}, height_m);
    return height_m;
}

float demonstrate_frequency() {
    while (true) {
        const float frequency_mhz = random_whole(1000);
        show_entry_and_wait({17, 10, "Frequency in MHz........... :", 10, 39}, frequency_mhz);
        // An unsuitable draw, such as 0, brings the complaint and then another draw, so the loss
        // formula gets a frequency that has a logarithm.
        if (check_link_frequency(frequency_mhz)) return frequency_mhz;
    }
}

}  // namespace

LinkPath demonstrate_path_loss(kit::ScreenMode mode) {
    clear_screen();
    kit::show_framed_title(mode, kit::standard_title_frame,
                           {{4, 15, "     CALCULATE FAR-FIELD FREE-SPACE PATH LOSS     "},
                            {5, 15, "   (MORE THAN 300 WAVELENGTHS FROM THE ANTENNA)   "}});

    // Must not be 0, since the loss takes its logarithm and the diversity improvement divides by
    // it.
    const float distance_km = random_nonzero(70);
    show_entry_and_wait({12, 10, "Path distance in kilometers :", 35}, distance_km);
    const float first_height_m = demonstrate_height(14, "Antenna 1 height in metres :");
    const float second_height_m = demonstrate_height(15, "Antenna 2 height in metres :");
    // Two heights of 50 m, for instance, give 58.4 km.
    const float sight_km = line_of_sight_km(first_height_m, second_height_m);
    print_at(10, 50, format_picture("Line of sight #####.# km", sight_km));

    const float frequency_mhz = demonstrate_frequency();
    const float loss_db = free_space_loss_db(distance_km, frequency_mhz);
    kit::print_bright(mode, 19, 10, format_picture("Path loss in dB is ,#####.#", loss_db));
    wait_seconds(6);
    return {distance_km, frequency_mhz, loss_db};
}

bool check_link_frequency(float frequency_mhz) {
    return kit::require(frequency_mhz >= 0.1F && frequency_mhz <= 1000000,
                        {.row = 18,
                         .column = 15,
                         .text = "Invalid input,please retry,range 0.1-1000000",
                         .blanks = 45,
                         .seconds = 2,
                         .beep_first = true});
}

}  // namespace calcmain
