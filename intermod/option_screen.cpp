/*
 * Lets the user change the study's options by function keys, below a title panel.
 * run_option_screen prints the options, reads a key and applies it to its own copy of the
 * settings, which it returns on Enter. In graphics modes the title has a page to itself, so
 * draw_title has to run first and its panel survives the questions.
 */
#include "intermod/option_screen.h"

#include "intermod/prompts.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/narrowing.h"
#include "platform/picture.h"
#include "platform/program.h"

namespace intermod {
namespace {

using namespace platform;

constexpr int khz_per_mhz = 1000;

// Questions are asked on a page of their own, so that the title is drawn only once.
constexpr int question_page = 0;
constexpr int title_page = 1;

void turn_to_page(kit::ScreenMode mode, int page) {
    if (mode.has_graphics()) set_screen_mode(graphics_mode, page, page);
}

void print_options(const StudySettings& settings) {
    // The setting is held in MHz but shown in kHz: 0.03 appears as 30.00.
    print_at(10, 18,
             format_picture(" For a default bandwith of #####.## KhZ         ",
                            static_cast<double>(settings.bandwidth_mhz) * khz_per_mhz));
    print_at(11, 18,
             format_picture(" Default to ### th order calculations           ", settings.order));

    if (settings.odd_only) {
        print_at(12, 18, " Only Odd intermod products processed           ");
        print_at(19, 26, "F3 to do Odd & Even Order intermod study");
    } else {
        print_at(12, 18, " Both odd and even intermod products considered ");
        // The other text is 40 characters long and this one 38, so without the blanks its last two
        // would remain.
        print_blanks(19, 26, 40);
        print_at(19, 26, "F3 to do Odd Order intermod study only");
    }

    print_blanks(13, 18, 48);
    if (settings.printer) {
        print_at(13, 18, " Direct results to screen and printer           ");
        // Clears the 35 characters of the longer text, whose last word would otherwise stay behind
        // this one.
        print_blanks(18, 26, 35);
        print_at(18, 26, "F4 for output to screen only");
    } else {
        print_at(13, 18, " Results to Screen only                         ");
        print_at(18, 26, "F4 for output to screen and printer");
    }

    kit::print_labels({{20, 26, "F2 to change Intermodulation order"},
                       {21, 26, "F1 to change bandwidth"},
                       {23, 26, "Press ENTER to Continue"}});
}

// Asks again until the number fits. Each caller passes the test for the type it narrows to, so the
// narrowing gets a number in range.
double ask_setting(std::string_view prompt, bool (*fits)(double)) {
    while (true) {
        clear_screen();
        move_cursor(10, 10);
        const double number = prompt_for_number(prompt);
        if (kit::require(fits(number), {22, 10, number_too_large})) return number;
    }
}

float ask_bandwidth_mhz() {
    // An entry of 30 kHz becomes 0.03 MHz.
    return to_single(ask_setting("Band Width for intermod study in KHZ", fits_single)) /
           khz_per_mhz;
}

int ask_order() {
    const int order = to_int16(ask_setting("Intermod order for study", fits_int16));
    print_at(12, 10, "NOTE THIS MUST BE AN INTEGER");
    return order;
}

StudySettings apply_key(StudySettings settings, int key) {
    switch (key) {
        case keys::function_key(1).code: settings.bandwidth_mhz = ask_bandwidth_mhz(); break;
        case keys::function_key(2).code: settings.order = ask_order(); break;
        case keys::function_key(3).code: settings.odd_only = !settings.odd_only; break;
        case keys::function_key(4).code: settings.printer = !settings.printer; break;
        // A second F5 leaves this set, unlike F3 and F4, which toggle.
        case keys::function_key(5).code: settings.count_flag = true; break;
        case keys::escape.code: end_program();
        default: break;
    }
    return settings;
}

}  // namespace

void draw_title(kit::ScreenMode mode) {
    turn_to_page(mode, title_page);
    kit::draw_panel(mode, kit::wide_banner);
    kit::use_bright_colours();
    print_at(3, 24, "INTERMODULATION CALCULATIONS  ");
    if (!mode.has_graphics()) return;
    set_view_port({100, 100, 639, 349});
    draw_box({20, 15, 435, 95});
    // The starting point lies inside the box just drawn, whose outline has to be there to bound
    // the fill.
    flood_fill({30, 30}, Colour::Cyan, Colour::BrightWhite);
}

StudySettings run_option_screen(StudySettings settings) {
    const kit::ScreenMode mode = settings.screen.mode;
    while (true) {
        turn_to_page(mode, title_page);
        print_options(settings);
        const int key = kit::read_key();
        // Comes before apply_key, because a question clears the screen and would wipe the title
        // page.
        turn_to_page(mode, question_page);
        if (key == keys::enter.code) break;
        settings = apply_key(settings, key);
    }
    if (mode.has_graphics()) set_screen_mode(text_mode, 0);
    return settings;
}

}  // namespace intermod
