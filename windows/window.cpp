/*
 * Draws windows over the text screen, and saves, restores and moves the cells they cover. No state
 * is kept here: opening hands back the cells underneath, and the caller must hold that string to
 * undo it. Saving and restoring work out the region from the record alike, so the bytes line up
 * while its size and shadow style stay the same.
 */
#include "windows/window.h"

#include <algorithm>

#include "platform/console.h"
#include "windows/frame.h"
#include "windows/shadow.h"
#include "windows/text_screen.h"

namespace windows {
namespace {

using namespace platform;

struct Region {
    int top;
    int left;
    int bottom;
    int right;

    int bytes_in_row() const { return 2 * (right - left + 1); }
};

Region region_of(const WindowRecord& window) {
    const ShadowOffset shadow = shadow_offset(window.shadow_style);
    // A negative offset widens the top or left edge, a positive one the bottom or right: with
    // columns -2, edges 10 and 20 become 8 and 20.
    return {window.top + std::min(shadow.rows, 0), window.left + std::min(shadow.columns, 0),
            window.bottom + std::max(shadow.rows, 0), window.right + std::max(shadow.columns, 0)};
}

void draw_empty_window(const WindowRecord& window, std::string_view title) {
    draw_window_box(window, title);
    clear_window_area(window.top + 1, window.left + 1, window.bottom - 1, window.right - 1,
                      window.interior_attribute);
    draw_window_shadow(window);
}

WindowRecord shifted(WindowRecord window, int rows, int columns) {
    window.top += rows;
    window.bottom += rows;
    window.left += columns;
    window.right += columns;
    return window;
}

WindowRecord moved(const WindowRecord& window, Direction direction, int distance) {
    switch (direction) {
        case Direction::Left: return shifted(window, 0, -distance);
        case Direction::Right: return shifted(window, 0, distance);
        case Direction::Up: return shifted(window, -distance, 0);
        case Direction::Down: return shifted(window, distance, 0);
    }
    return window;
}

}  // namespace

std::string open_window(const WindowRecord& window, std::string_view title) {
    // Taken before drawing, or the window itself would be in the picture.
    std::string saved = save_screen();
    draw_empty_window(window, title);
    return saved;
}

std::string open_window_region(const WindowRecord& window, std::string_view title) {
    std::string saved = save_window_region(window);
    draw_empty_window(window, title);
    return saved;
}

std::string save_window_region(const WindowRecord& window) {
    const Region region = region_of(window);
    std::string saved;
    for (int row = region.top; row <= region.bottom; ++row)
        saved += read_text_cells(text_cell_offset(row, region.left), region.bytes_in_row());
    return saved;
}

void restore_window_region(const WindowRecord& window, std::string_view saved) {
    const Region region = region_of(window);
    for (int row = region.top; row <= region.bottom; ++row) {
        // The cut stops at the end of the text, so a short one fills fewer cells, and removing its
        // actual size never runs past the end.
        const std::string_view cells = saved.substr(0, region.bytes_in_row());
        write_text_cells(text_cell_offset(row, region.left), cells);
        saved.remove_prefix(cells.size());
    }
}

WindowRecord move_window(WindowRecord window, Direction direction, int distance,
                         std::string_view background) {
    // The image must be read before the background overwrites it. A move keeps size and shadow, so
    // it fits the new region exactly.
    const std::string image = save_window_region(window);
    restore_screen(background);
    window = moved(window, direction, distance);
    restore_window_region(window, image);
    return window;
}

}  // namespace windows
