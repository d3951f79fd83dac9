#pragma once

#include "platform/geometry.h"
#include "platform/screen.h"

/// Shapes into pixels, on the active page and in its view port.
namespace platform {

void plot_line(Screen& screen, Point from, Point to, host::Pixel pixel);
void plot_ellipse(Screen& screen, Point centre, int x_radius, int y_radius, host::Pixel pixel);
void fill_area(Screen& screen, Point seed, int fill_colour, int border_colour);

}  // namespace platform
