/*
 * Draws frames, banners and outlines through the graphics calls, and returns without drawing when
 * the mode has no graphics. The title is the exception, as its text is printed in every mode. View
 * ports are shared screen state: draw_panel leaves its own in force, while clear_area ends with
 * the port reset.
 */
#include "kit/frames.h"

#include "platform/console.h"
#include "platform/graphics.h"

namespace kit {

using namespace platform;

void draw_triple_frame(ScreenMode mode, const Rect& outer) {
    if (!mode.has_graphics()) return;
    draw_box(outer, Colour::LightBlue);
    draw_box(outer.inset(5), Colour::LightGreen);
    draw_box(outer.inset(10), Colour::BrightWhite);
}

void show_framed_title(ScreenMode mode, const Rect& outer, std::initializer_list<Label> title) {
    draw_triple_frame(mode, outer);
    print_bright(mode, title);
}

void draw_panel(ScreenMode mode, const Panel& panel) {
    if (!mode.has_graphics()) return;
    // The port comes first, because the outline is measured from its corner.
    set_view_port(panel.port);
    flood_fill(panel.seed, panel.fill, panel.border);
    draw_box(panel.outline, Colour::BrightWhite);
}

void draw_outline(ScreenMode mode, const Rect& box) {
    if (mode.has_graphics()) draw_box(box);
}

void draw_outline(ScreenMode mode, std::string_view commands) {
    if (mode.has_graphics()) draw_commands(commands);
}

void clear_area(ScreenMode mode, const Rect& area) {
    if (!mode.has_graphics()) return;
    // In the graphics mode clear_screen wipes only the view port, so without this call the whole
    // screen would go.
    set_view_port(area);
    clear_screen();
    reset_view_port();
}

}  // namespace kit
