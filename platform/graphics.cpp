/*
 * Draws lines, boxes, circles, fills and drawing strings on the machine's edit screen. The public
 * functions reach it through canvas, which refuses any mode but graphics, and leave the setting of
 * pixels to the raster functions. The screen's pen links the calls: lines, boxes, circles and a
 * new view port each leave it at a defined point, and draw_commands starts from wherever it is.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/narrowing.h"
#include "platform/raster.h"
#include "platform/text.h"

namespace platform {
namespace {

using host::Stroke;

constexpr double pixel_aspect = 0.73;

/// A plotted curve is made of short lines, some of which happen to be level or upright.
constexpr int shortest_lone_rule = 48;

Screen& canvas() {
    Screen& screen = machine().edit_screen();
    if (!screen.graphics)
        throw RunError(ErrorCode::IllegalArgument, "drawing needs the graphics mode");
    return screen;
}

void draw_to(Screen& screen, Point to, int colour, int shortest_rule = 0) {
    const int width = std::abs(to.x - screen.pen.x);
    const int height = std::abs(to.y - screen.pen.y);
    // From (10,20) to (40,20) is 30 pixels, so draw_line, with its minimum of 48, marks it as a
    // curve; to (60,20) it is a rule. With the default of 0, level and upright lines of any length
    // are rules.
    const bool is_rule = std::min(width, height) == 0 && width + height >= shortest_rule;
    plot_line(screen, screen.pen, to,
              host::make_pixel(colour, is_rule ? Stroke::Rule : Stroke::Curve));
    screen.pen = to;
}

[[noreturn]] void refuse_drawing_string() {
    throw RunError(ErrorCode::IllegalArgument, "a drawing string is not valid");
}

void skip_separators(std::string_view& commands) {
    // With only separators left, the search gives npos; the minimum turns that into the whole
    // length, and the view becomes empty.
    commands.remove_prefix(std::min(commands.find_first_not_of(" ,"), commands.size()));
}

int take_number(std::string_view& commands) {
    skip_separators(commands);
    std::int16_t number = 0;
    const auto [end, error] =
        std::from_chars(commands.data(), commands.data() + commands.size(), number);
    if (error != std::errc{}) refuse_drawing_string();
    commands.remove_prefix(end - commands.data());
    return number;
}

Point take_destination(char command, Point from, std::string_view& commands) {
    // Each command here needs a number, so it is read before the letter is examined. For "M100,50"
    // this is x, and the second call passes over the comma and reads y.
    const int number = take_number(commands);
    switch (command) {
        case 'U': return {from.x, from.y - number};
        case 'D': return {from.x, from.y + number};
        case 'L': return {from.x - number, from.y};
        case 'R': return {from.x + number, from.y};
        case 'M': return {number, take_number(commands)};
        default: refuse_drawing_string();
    }
}

}  // namespace

void draw_line(Point from, Point to, std::optional<Colour> colour) {
    Screen& screen = canvas();
    screen.pen = from;
    draw_to(screen, to, colour ? static_cast<int>(*colour) : screen.foreground(),
            shortest_lone_rule);
}

void draw_box(const Rect& box, std::optional<Colour> colour) {
    Screen& screen = canvas();
    // The pen starts at the bottom right and goes round through the other corners, so it also ends
    // there.
    screen.pen = {box.right, box.bottom};
    for (const Point corner : {Point{box.left, box.bottom}, Point{box.left, box.top},
                               Point{box.right, box.top}, Point{box.right, box.bottom}})
        draw_to(screen, corner, colour ? static_cast<int>(*colour) : screen.drawing_colour);
}

void draw_circle(Point centre, int radius, Colour colour) {
    Screen& screen = canvas();
    // The radius is measured across; the height is scaled so that the circle looks round. A radius
    // of 100 gives 73 pixels up and down.
    plot_ellipse(screen, centre, radius, to_int16(pixel_aspect * radius),
                 host::make_pixel(static_cast<int>(colour), Stroke::Curve));
    screen.pen = centre;
}

void flood_fill(Point seed, Colour fill, Colour border) {
    fill_area(canvas(), seed, static_cast<int>(fill), static_cast<int>(border));
}

void set_view_port(const Rect& port, std::optional<Colour> fill) {
    Screen& screen = canvas();
    // Once left < right and top < bottom hold, two opposite corners on the screen prove that the
    // whole port is on it.
    if (port.left >= port.right || port.top >= port.bottom ||
        !whole_screen.contains({port.left, port.top}) ||
        !whole_screen.contains({port.right, port.bottom}))
        throw RunError(ErrorCode::IllegalArgument, "a view port is flat or leaves the screen");
    screen.view_port = port;
    screen.centre_pen();
    if (fill) screen.fill_view_port(static_cast<int>(*fill));
}

void reset_view_port() {
    set_view_port(whole_screen);
}

// In "BM100,50R20D10" the pen moves unseen to (100,50), then draws to (120,50) and (120,60). A
// faulty command raises error 5, but what was drawn before it stays.
void draw_commands(std::string_view commands) {
    Screen& screen = canvas();
    bool pen_lifted = false;
    for (skip_separators(commands); !commands.empty(); skip_separators(commands)) {
        const char command = upper_case(commands.front());
        commands.remove_prefix(1);
        if (command == 'C') {
            // Only the low four bits count, so "C17" selects colour 1. The choice is kept in the
            // screen and outlasts this call.
            screen.drawing_colour = take_number(commands) & 15;
        } else if (command != 'B') {
            const Point to = take_destination(command, screen.pen, commands);
            if (pen_lifted)
                screen.pen = to;
            else
                draw_to(screen, to, screen.drawing_colour);
        }
        // "B" holds for the next command only, whatever that is: in "BC4R10" the "C" uses it up
        // and the line is drawn.
        pen_lifted = command == 'B';
    }
}

}  // namespace platform
