/*
 * Draws lines, ellipses and filled areas into the active page. Points arrive relative to the view
 * port; on_screen shifts them and plot drops those outside, so the outline functions need no
 * clipping of their own. fill_area shifts only its seed, then works in page coordinates and clips
 * in is_open. Unlike the outlines, it also makes the screen forget the characters under the pixels
 * it has painted.
 */
#include "platform/raster.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

Point on_screen(const Screen& screen, Point point) {
    return {point.x + screen.view_port.left, point.y + screen.view_port.top};
}

void plot(Screen& screen, Point point, host::Pixel pixel) {
    const Point at = on_screen(screen, point);
    if (screen.view_port.contains(at)) screen.page().pixel(at.x, at.y) = pixel;
}

/// The distance from one axis of an ellipse at `along` on the other.
int ellipse_reach(int along, int along_radius, int across_radius) {
    // A radius of 0 would divide by zero; a share of 0 gives the full reach instead. With both
    // radii 5, along 3 has share 0.6 and reach 4.
    const double share = along_radius == 0 ? 0 : static_cast<double>(along) / along_radius;
    return static_cast<int>(std::lround(across_radius * std::sqrt(1 - share * share)));
}

}  // namespace

void plot_line(Screen& screen, Point from, Point to, host::Pixel pixel) {
    const int width = std::abs(to.x - from.x);
    const int height = std::abs(to.y - from.y);
    const Point step{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
    // The balance between steps in x and in y. From (0,0) to (4,2) it starts at 2, and the line
    // passes (1,0), (2,1) and (3,1).
    int error = width - height;
    for (Point at = from; at != to;) {
        plot(screen, at, pixel);
        // Both tests use the balance from before either step, so one pass can move diagonally.
        const int doubled = 2 * error;
        if (doubled > -height) {
            error -= height;
            at.x += step.x;
        }
        if (doubled < width) {
            error += width;
            at.y += step.y;
        }
    }
    // The loop stops at the end point without plotting it, so a line from a point to itself is
    // still one pixel.
    plot(screen, to, pixel);
}

void plot_ellipse(Screen& screen, Point centre, int x_radius, int y_radius, host::Pixel pixel) {
    const auto plot_quadrants = [&](int x, int y) {
        for (const int across : {-x, x})
            for (const int down : {-y, y})
                plot(screen, {centre.x + across, centre.y + down}, pixel);
    };
    // Stepping along each axis in turn closes the gaps that the other leaves where it is steep.
    for (int x = 0; x <= x_radius; ++x)
        plot_quadrants(x, ellipse_reach(x, x_radius, y_radius));
    for (int y = 0; y <= y_radius; ++y)
        plot_quadrants(ellipse_reach(y, y_radius, x_radius), y);
}

void fill_area(Screen& screen, Point seed, int fill_colour, int border_colour) {
    std::vector<host::Pixel>& pixels = screen.page().pixels;
    const Rect port = screen.view_port;
    // The colour cannot tell which pixels are done: the area may have the fill colour already.
    std::vector<std::uint8_t> filled(host::pixel_count);
    const auto index = [](int x, int y) { return y * host::screen_width + x; };
    const auto is_open = [&](int x, int y) {
        // The port is tested first, because the index of a point outside it could lie beyond the
        // vectors.
        return port.contains({x, y}) && filled[index(x, y)] == 0 &&
               host::colour_of(pixels[index(x, y)]) != border_colour;
    };

    // Each seed grows into a whole horizontal run, which is painted and then leaves seeds in the
    // rows above and below. The list replaces recursion, so a large area does not use up the call
    // stack.
    std::vector<Point> seeds{on_screen(screen, seed)};
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        // Another run may have painted this seed since it was pushed.
        if (!is_open(x, y)) continue;
        while (is_open(x - 1, y))
            --x;
        const int first = x;
        for (; is_open(x, y); ++x) {
            filled[index(x, y)] = 1;
            pixels[index(x, y)] = host::make_pixel(fill_colour);
        }
        for (const int beside : {y - 1, y + 1}) {
            bool in_run = false;
            // x is now one past the run. Only the first pixel of each open stretch becomes a seed:
            // open, open, border, open gives two. A popped seed spreads both ways again, also past
            // the ends of this run.
            for (int along = first; along < x; ++along) {
                const bool open = is_open(along, beside);
                if (open && !in_run) seeds.push_back({along, beside});
                in_run = open;
            }
        }
    }
    screen.forget_covered_characters([&](Point at) { return filled[index(at.x, at.y)] != 0; });
}

}  // namespace platform
