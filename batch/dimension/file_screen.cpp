/*
 * Gets a usable traffic file from the planner. A typed pattern goes to a picker window, and the
 * file picked there is loaded at once; an empty pick or a failed load shows its own notice, and
 * the questions start again from the pattern. The screen switches to text for the picker and back
 * to graphics for the rest.
 */
#include "batch/dimension/file_screen.h"

#include "batch/dimension/study.h"
#include "kit/ask.h"
#include "kit/frames.h"
#include "kit/read_key.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "windows/file_picker.h"

namespace dimension {
namespace {

using namespace platform;

constexpr windows::WindowRecord picker_window{
    .top = 5,
    .left = 5,
    .bottom = 20,
    .right = windows::fit_to_items,
    .frame_style = windows::single_frame,
    .title_position = windows::TitlePosition::TopCentre,
    .close_box = false,
    .shadow_style = windows::ShadowStyle::LowerRight,
    .shadow_attribute = windows::white_on_black,
    .interior_attribute = windows::white_on_blue,
    .frame_attribute = windows::bright_white_on_blue,
    .title_attribute = windows::yellow_on_blue,
};

std::string ask_pattern() {
    draw_dimensioning_title(kit::full_graphics);
    print_at(20, 5, "The  DOS name of the traffic file is required");
    return kit::ask_text({15, 15, "TRAFFIC FILE(S)", 32});
}

std::optional<RealFile> pick_traffic_file(std::string_view pattern) {
    constexpr bool with_scroll_bar = true;
    constexpr int ordinary_files = 0;
    constexpr std::string_view vertical_line = "\xB3";

    set_screen_mode(text_mode, 0, 0);
    const windows::PickedFile picked =
        windows::pick_file(picker_window, "Files", with_scroll_bar, pattern, ordinary_files,
                           windows::entry_field::all, vertical_line, windows::blue_on_white);
    // Switched back before the result is looked at, so that graphics mode returns whether or not a
    // file was picked.
    set_screen_mode(graphics_mode);
    if (picked.name.empty()) return std::nullopt;
    return picked.file;
}

void report_nothing_picked(const std::string& pattern) {
    beep();
    clear_screen();
    print_at(10, 10, "NO FILE EXISTS WITH EXTENSION  ");
    print_text(pattern);
    print_at(12, 10, "PRESS ANY KEY TO CONTINUE");
    kit::read_key();
}

void report_invalid_file() {
    clear_screen();
    print_at(10, 10, " THIS FILE IS NOT A VALID TRAFFIC FILE");
    beep();
    wait_seconds(2);
}

}  // namespace

ChosenFile choose_traffic_file() {
    // The loop itself ends only with a loaded file. Both failures fall through to the clearing at
    // the bottom, so the next pattern is asked for on an empty screen.
    while (true) {
        const std::string pattern = ask_pattern();
        const std::optional<RealFile> picked = pick_traffic_file(pattern);
        if (!picked) {
            report_nothing_picked(pattern);
        } else if (auto file = load_traffic_file(*picked)) {
            clear_screen();
            draw_dimensioning_title(kit::full_graphics);
            print_within_row(9, 15, "SELECTED TRAFFIC FILE       " + picked->name);
            return {picked->name, std::move(*file)};
        } else {
            report_invalid_file();
        }
        clear_screen();
    }
}

std::optional<batch::TrafficFile> load_traffic_file(const RealFile& picked) {
    // An error raised while opening or reading ends up in the second function, whose empty result
    // the caller reports as an invalid file.
    return set_error_point(
        [&]() -> std::optional<batch::TrafficFile> {
            InputFile input = open_for_reading(picked);
            batch::TrafficFile file = batch::read_heading(input);
            print_at(10, 30, "wait retrieving file data");
            // The heading has to come off the stream before the records that follow it.
            file.records = batch::read_records(input, site_limit);
            // A forecast divides by the customer base, so records need one above 0. A file without
            // records never reaches that division and loads even with a base of 0.
            if (!file.records.empty() && file.customer_base <= 0) return std::nullopt;
            return file;
        },
        [] { return std::optional<batch::TrafficFile>(); });
}

void draw_dimensioning_title(kit::ScreenMode mode) {
    kit::show_framed_title(mode, kit::standard_title_frame,
                           {{4, 17, " CALCULATE THE NUMBER OF CIRCUITS/CHANNELS "},
                            {5, 17, "      FOR A GIVEN TRAFFIC  DISPERSION    "}});
}

}  // namespace dimension
