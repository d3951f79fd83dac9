#pragma once

#include <optional>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"

/// Drawing on the 640 by 350 screen. Points count from the view port's top left corner and
/// drawing is clipped to it. In the text mode everything here is error 5.
namespace platform {

/// Without a colour, the foreground colour. The end becomes the drawing position.
void draw_line(Point from, Point to, std::optional<Colour> colour = {});

/// Without a colour, that of the drawing strings (see draw_commands).
void draw_box(const Rect& box, std::optional<Colour> colour = {});

/// Round on the 4:3 display, which makes it 0.73 as many pixels high as wide.
void draw_circle(Point centre, int radius, Colour colour);

/// Fills the area around the seed, up to pixels of the border colour.
void flood_fill(Point seed, Colour fill, Colour border);

/// The port is given in screen pixels; error 5 if it is flat or leaves the screen. It clips
/// drawing and clearing, not text.
void set_view_port(const Rect& port, std::optional<Colour> fill = {});
void reset_view_port();

/// Draws a string such as "BM20,15 R415 D80 L415 U80": U, D, L and R draw that many pixels, M draws
/// to a point, B makes the next command a move, and C sets the colour of this and later strings.
void draw_commands(std::string_view commands);

}  // namespace platform
