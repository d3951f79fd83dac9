#pragma once

#include <string>
#include <string_view>

#include "windows/window_record.h"

/// Opening and moving windows. A window's region is its rectangle widened to take in its shadow.
namespace windows {

/// Draws an empty window and gives the whole screen as it was, for restore_screen.
std::string open_window(const WindowRecord& window, std::string_view title);

/// Draws an empty window and gives its region as it was, for restore_window_region.
std::string open_window_region(const WindowRecord& window, std::string_view title);

/// The region's cells, row after row.
std::string save_window_region(const WindowRecord& window);

/// Writes the cells to the region of this record, which may have moved since they were saved.
void restore_window_region(const WindowRecord& window, std::string_view saved);

enum class Direction { Left, Right, Up, Down };

/// Shows the window, with its contents, at a new place over a saved screen. Gives the moved record.
WindowRecord move_window(WindowRecord window, Direction direction, int distance,
                         std::string_view background);

}  // namespace windows
