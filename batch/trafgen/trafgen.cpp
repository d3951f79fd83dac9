/*
 * Runs the main menu of the generator and hands over to the chosen task. run sets up the screen
 * once and then repeats run_main_menu; a task that returns leads back to the menu, and the Leave
 * choice is the way out through end_program.
 */
#include "batch/trafgen/trafgen.h"

#include "batch/trafgen/random_file.h"
#include "batch/trafgen/typed_file.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"

namespace trafgen {
namespace {

using namespace platform;
using kit::full_graphics;

// The numbers are those that run_menu gives for the items, counted from 1, since choose_task casts
// its result straight to this type. Enumerators and menu_items must keep the same order.
enum class Task { RandomFile = 1, TypedFile, Leave };

// Each item has two texts for one position; the starred one sets it apart from the others.
constexpr kit::MenuItem menu_items[] = {
    {10, 15, "  RANDOM TRAFFIC FILES              ", "* RANDOM TRAFFIC FILES      "},
    {12, 15, "  USER INPUTTED TRAFFIC FILES       ", "* USER INPUTTED TRAFFIC FILES  "},
    {14, 15, "  RETURN TO SUB-MENU                ", "* RETURN TO SUB-MENU          "},
};

void draw_menu_panel() {
    kit::draw_panel(full_graphics,
                    {{95, 115, 420, 205}, Colour::Cyan, Colour::Blue, {5, 4, 320, 84}});
    // Drawn by run_menu as its before_items step; resetting the port here keeps the panel's own
    // from applying to the items.
    reset_view_port();
}

Task choose_task() {
    clear_screen();
    kit::draw_panel(full_graphics, kit::wide_banner);
    kit::print_bright(full_graphics, {{2, 23, "  BATCH TRAFFIC GENERATOR  "},
                                      {4, 23, "for specific of random files"},
                                      {23, 26, " (Use Arrow Keys to Select) "}});
    return static_cast<Task>(
        kit::run_menu(full_graphics, {.items = menu_items, .before_items = draw_menu_panel}));
}

void run_main_menu() {
    switch (choose_task()) {
        case Task::RandomFile: return write_random_traffic_file();
        case Task::TypedFile: return enter_traffic_file();
        case Task::Leave: clear_screen(); end_program();
    }
}

}  // namespace

void run() {
    // The graphics mode comes first, as the view port is set on the screen of that mode.
    set_screen_mode(graphics_mode);
    set_view_port(kit::inner_screen);
    kit::repeat_from_restart_point(run_main_menu);
}

}  // namespace trafgen
