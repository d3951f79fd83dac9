/*
 * Sets the screen mode once and then shows the main menu over and over. The number of the chosen
 * item, less one, indexes a table of functions, so a calculator that returns leads back to the
 * menu. The menu is drawn afresh each time, view port included.
 */
#include "calculators/mathcalc/mathcalc.h"

#include "calculators/mathcalc/calculator.h"
#include "calculators/mathcalc/conversion_screen.h"
#include "calculators/mathcalc/normal_screen.h"
#include "calculators/mathcalc/selections_screen.h"
#include "calculators/mathcalc/triangle_screen.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr kit::Panel menu_panel{
    {120, 85, 520, 240}, Colour::Cyan, Colour::BrightWhite, {5, 5, 395, 150}};

constexpr kit::MenuItem menu_items[] = {
    {8, 19, "    PERCENTILES FROM MEAN AND STD DEVIATION   ",
     "  * PERCENTILES FROM MEAN AND STD DEVIATION"},
    {10, 19, "      COMBINATIONS AND PERMUTATIONS          ",
     "    * COMBINATIONS AND PERMUTATIONS"},
    {12, 19, "            SOLVING TRIANGLES                ", "          * SOLVING TRIANGLES"},
    {14, 19, "       BINARY/HEX/BASE10 CONVERSIONS         ",
     "     * BINARY/HEX/BASE10 CONVERSIONS"},
    {16, 19, "            RETURN TO SUB-MENU               ", "          * RETURN TO SUB-MENU"},
};

// The order must follow menu_items: item 4, the conversions, calls entry 3. The last item has no
// screen of its own and ends the program.
constexpr void (*menu_actions[])() = {
    run_normal_distributions, run_selections, run_triangles, run_conversions, end_program,
};

int choose_from_main_menu() {
    // Esc may have come from a screen that left a smaller view port in force.
    reset_view_port();
    clear_screen();
    kit::draw_panel(screen_mode, kit::narrow_banner);
    kit::draw_panel(screen_mode, menu_panel);
    kit::print_bright(screen_mode, {{3, 28, "    MATHEMATICAL CALCULATIONS    "},
                                    {20, 27, " (Use Arrow Keys to Select) "}});
    const int choice = kit::run_menu(screen_mode, {.items = menu_items});
    // The chosen calculator must not start inside a view port that drawing the panels may have
    // set.
    reset_view_port();
    return choice;
}

}  // namespace

void run() {
    set_screen_mode(screen_mode.rounded());
    kit::repeat_from_restart_point([] { menu_actions[choose_from_main_menu() - 1](); });
}

}  // namespace mathcalc
