/*
 * Runs one dimensioning session, from the menu to the forecasts. The planner picks a mode, then a
 * traffic file, then the parameters; these and the capacity of a full site make up one study, from
 * which the forecast cycle works. The order matters, because the parameter questions show the
 * customer base of the file and the site capacity depends on the answers.
 */
#include "batch/dimension/dimension.h"

#include "batch/dimension/file_screen.h"
#include "batch/dimension/forecast_cycle.h"
#include "batch/dimension/parameter_screen.h"
#include "batch/dimension/site_model.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace dimension {
namespace {

using namespace platform;
using kit::full_graphics;

constexpr kit::Panel menu_panel{
    {160, 110, 455, 235}, Colour::Cyan, Colour::BrightWhite, {5, 5, 290, 120}};
constexpr kit::MenuItem menu_items[] = {
    {10, 25, "  QUEUED TRUNK RADIO TRAFFIC  ", "* QUEUED TRUNK RADIO TRAFFIC"},
    {12, 25, "  BASE STATIONS USING ERLANG B", "* BASE STATIONS USING ERLANG B"},
    {14, 25, "  BASE STATIONS USING ERLANG C", "* BASE STATIONS USING ERLANG C"},
    {16, 28, "  RETURN TO SUB-MENU  ", "* RETURN TO SUB-MENU  "},
};

std::optional<DimensioningMode> choose_mode() {
    kit::draw_panel(full_graphics, kit::narrow_banner);
    kit::draw_panel(full_graphics, menu_panel);
    kit::print_bright(full_graphics, {{3, 22, " BATCH BASE STATION DIMENSIONING "},
                                      {20, 27, " (Use Arrow Keys to Select) "}});
    const int item = kit::run_menu(full_graphics, {.items = menu_items});
    // The last item is the way out. The others share their numbers with the modes, so item 2
    // becomes ErlangB; a new mode needs its menu line at the same place.
    if (item == std::ssize(menu_items)) return std::nullopt;
    return static_cast<DimensioningMode>(item);
}

}  // namespace

// Esc ends this program wherever it is pressed, so Restart is left to run_program.
void run() {
    set_screen_mode(graphics_mode);
    clear_screen();
    const std::optional<DimensioningMode> mode = choose_mode();
    if (!mode) return;
    set_view_port(kit::inner_screen);
    clear_screen();

    ChosenFile chosen = choose_traffic_file();
    const Parameters parameters = ask_parameters(*mode, chosen.content.customer_base);
    // The capacity is worked out once, since the parameters stay fixed through all the forecasts.
    run_forecast_cycle({.file_name = std::move(chosen.name),
                        .file = std::move(chosen.content),
                        .parameters = parameters,
                        .site_capacity = site_capacity(parameters)});
}

}  // namespace dimension
