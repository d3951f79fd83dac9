/*
 * Plays three queueing calculators as a demonstration: a menu moves its mark to a drawn item,
 * random inputs are made up for it, and the matching show function displays them with the answer.
 * Each of the three clears the screen, puts its inputs on rows 12, 14 and 16, and checks each one
 * right after it appears, with complaints on row 19. Only then does the traffic code work out the
 * result from the unchanged inputs. Nothing is kept between calls.
 */
#include "calcmain/queueing_screens.h"

#include "calcmain/demo_input.h"
#include "kit/colours.h"
#include "kit/frames.h"
#include "kit/messages.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "traffic/queueing.h"

namespace calcmain {
namespace {

using namespace platform;

// The last rectangle counts from the panel's own corner: the panel is 400 by 155, and a margin of
// 5 on every side gives {5, 5, 395, 150}.
constexpr kit::Panel menu_panel{
    {120, 110, 520, 265}, Colour::Red, Colour::BrightWhite, {5, 5, 395, 150}};

// The values are positions in menu_items counted from 1, so the two lists must keep the same
// order. Return is also the last item, where the mark starts.
enum MenuChoice { QueueLength = 1, Circuits, Traffic, Return };

// In each pair the words begin in the same column with and without the star, so the text does not
// shift when the mark moves.
constexpr kit::MenuItem menu_items[] = {
    {10, 19, "  QUEUE LENGTH FROM TRAFFIC AND CIRCUITS     ",
     "* QUEUE LENGTH FROM TRAFFIC AND CIRCUITS"},
    {12, 19, "  CIRCUITS FOR GIVEN QUEUE AND TRAFFIC       ",
     "* CIRCUITS FOR GIVEN QUEUE AND TRAFFIC"},
    {14, 19, "  TRAFFIC FOR GIVEN CIRCUITS AND QUEUE       ",
     "* TRAFFIC FOR GIVEN CIRCUITS AND QUEUE"},
    {16, 19, "              RETURN TO SUB-MENU             ", "            * RETURN TO SUB-MENU"},
};

constexpr std::string_view bad_queue_time = "THE QUEUE TIME MUST BE A POSITIVE NUMBER";
constexpr std::string_view bad_holding_time = "THE CALL HOLDING TIME MUST BE A POSITIVE NUMBER";

// Returns the number the mark ends on, after eight seconds of pauses. The view port is reset
// before the return, so that the calculator that follows draws on the whole screen.
int demonstrate_menu(kit::ScreenMode mode) {
    clear_screen();
    kit::draw_panel(mode, kit::narrow_banner);
    kit::print_bright(mode, {{3, 28, "    QUEUEING  CALCULATIONS    "},
                             {20, 27, " (Use Arrow Keys to Select) "}});
    kit::draw_panel(mode, menu_panel);

    const kit::Menu menu{.items = menu_items};
    kit::draw_menu(mode, menu, Return);
    kit::use_normal_colours();
    const int choice = random_nonzero(3, 0.999);
    wait_seconds(4);
    kit::move_menu_mark(mode, menu, Return, choice);
    wait_seconds(4);
    reset_view_port();
    return choice;
}

void show_title(kit::ScreenMode mode, int column, std::string_view first, std::string_view second) {
    clear_screen();
    kit::show_framed_title(mode, kit::standard_title_frame,
                           {{4, column, first}, {5, column, second}});
}

void show_input(int row, std::string_view prompt, float value) {
    show_entry_and_wait({row, 15, prompt, 32}, value);
}

// The condition states what must hold, so callers pass the valid range and not the error case.
void complain_unless(bool in_range, std::string_view text, int blanks, int column = 6) {
    kit::require(in_range, {19, column, text, blanks});
}

// Shared by the circuits and traffic calculators; show_queue_length has its own prompt, without
// the unit.
void show_holding_time(float holding_time_s) {
    show_input(16, "CALL HOLDING TIME (secs)", holding_time_s);
    complain_unless(holding_time_s >= 0, bad_holding_time, 49);
}

}  // namespace

// The menu choice decides which inputs are drawn. A choice of Return matches no branch and ends
// the call without a calculator.
void demonstrate_queueing(kit::ScreenMode mode) {
    const int choice = demonstrate_menu(mode);
    if (choice == QueueLength) {
        const float erlangs = random_whole(100, 1);
        const float holding_time_s = random_whole(30, 2);
        // The circuits come from the traffic and not from a separate draw, as show_queue_length
        // complains unless there are more circuits than erlangs.
        show_queue_length(mode, erlangs, ample_circuits(erlangs), holding_time_s);
    } else if (choice == Circuits) {
        const float erlangs = random_whole(100, 1);
        const float queue_time_s = random_whole(10, 1);
        const float holding_time_s = random_whole(50, 10);
        show_queued_circuits(mode, erlangs, queue_time_s, holding_time_s);
    } else if (choice == Traffic) {
        const int circuits = random_whole(60, 3);
        const float queue_time_s = random_whole(10, 2);
        const float holding_time_s = random_whole(30, 10);
        show_queued_traffic(mode, circuits, queue_time_s, holding_time_s);
    }
}

void show_queue_length(kit::ScreenMode mode, float traffic_erlangs, int circuits,
                       float holding_time_s) {
    show_title(mode, 24, "  CALCULATE QUEUE LENGTH FOR A GIVEN",
               "   TRAFFIC AND NUMBER OF CIRCUITS");
    show_input(12, "TRAFFIC ", traffic_erlangs);
    complain_unless(traffic_erlangs > 0 && traffic_erlangs <= 600,
                    "TRAFFIC MUST BE A NUMBER BETWEEN 0 and 600", 46);
    show_input(14, "CIRCUITS ", circuits);
    complain_unless(circuits > 0 && circuits <= 600,
                    "THE CIRCUITS MUST BE A NUMBER BETWEEN 0 and 600", 49);
    // A queue settles only while the circuits outnumber the erlangs: with 20 erlangs on 20
    // circuits, calls arrive as fast as they can be served and the wait grows without limit.
    // Equality therefore draws the complaint too.
    complain_unless(circuits > traffic_erlangs,
                    "THE NUMBER OF CIRCUITS MUST BE GREATER THAN THE TRAFFIC", 56);
    show_input(16, "CALL HOLDING TIME", holding_time_s);
    complain_unless(holding_time_s >= 0, bad_holding_time, 50);

    // The result may be empty; then both lines are left out and the screen just waits its eight
    // seconds.
    if (const auto queue = traffic::mmn_queue_metrics(traffic_erlangs, circuits, holding_time_s)) {
        kit::print_bright(
            mode, 20, 15,
            format_picture("QUEUE AVERAGE TIME     ####.## secs", queue->mean_wait_s));
        kit::print_bright(
            mode, 21, 15,
            format_picture("AVERAGE NUMBER IN QUEUE ###.#  ", queue->mean_waiting_calls));
    }
    wait_seconds(8);
}

// Turns show_queue_length round: the permitted wait is an input and the number of circuits is the
// answer.
void show_queued_circuits(kit::ScreenMode mode, float traffic_erlangs, float queue_time_s,
                          float holding_time_s) {
    show_title(mode, 17, " CALCULATE THE NUMBER OF CIRCUITS TO CARRY",
               " A GIVEN TRAFFIC,CALL HOLDING AND QUEUE TIME");
    show_input(12, "TRAFFIC ", traffic_erlangs);
    complain_unless(traffic_erlangs > 0 && traffic_erlangs <= 200,
                    "THE TRAFFIC MUST BE A POSITIVE NUMBER LESS THAN 200", 60);
    show_input(14, "QUEUE TIME(secs) ", queue_time_s);
    complain_unless(queue_time_s >= 0, bad_queue_time, 41);
    show_holding_time(holding_time_s);

    const auto circuits =
        traffic::queued_channels_needed(traffic_erlangs, queue_time_s, holding_time_s);
    // The search can come back without a number, and then no answer line is printed.
    if (circuits)
        kit::print_bright(mode, 19, 15,
                          format_picture("THE NUMBER OF CIRCUITS REQD ##### ", *circuits));
    wait_seconds(8);
}

// Here circuits and wait are given and the traffic is sought. The capacity comes back as a plain
// number, so the answer line needs no test for an empty result.
void show_queued_traffic(kit::ScreenMode mode, int circuits, float queue_time_s,
                         float holding_time_s) {
    show_title(mode, 17, " CALCULATE THE TRAFFIC CARRIED BY GIVEN",
               " CIRCUITS TRAFFIC,CALL HOLDING AND QUEUE TIME");
    show_input(12, "CIRCUITS PROVIDED ", circuits);
    complain_unless(circuits > 0 && circuits <= 200,
                    "THE CIRCUITS MUST BE A POSITIVE NUMBER LESS THAN 200", 54);
    show_input(14, "QUEUE TIME(secs) ", queue_time_s);
    complain_unless(queue_time_s >= 0, bad_queue_time, 42, 3);
    show_holding_time(holding_time_s);

    const float erlangs = traffic::queued_capacity(circuits, queue_time_s, holding_time_s);
    kit::print_bright(mode, 19, 15,
                      format_picture("THE TRAFFIC CARRIED IS #####.# ERLANGS ", erlangs));
    // The answer stands on row 19, so wiping columns 6 to 51 of row 20 leaves it alone.
    print_blanks(20, 6, 46);  // the search's progress line
    wait_seconds(9);
}

}  // namespace calcmain
