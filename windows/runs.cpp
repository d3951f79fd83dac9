/*
 * Prints runs of a single character; print_down goes through print_cell and that through
 * print_across, so one print_at call serves them all.
 */
#include "windows/runs.h"

#include <string>

#include "platform/console.h"

namespace windows {

void print_across(int row, int left, int right, unsigned char character) {
    // Also keeps a negative length from turning into a huge string size.
    if (right < left) return;
    platform::print_at(row, left, std::string(right - left + 1, static_cast<char>(character)));
}

void print_down(int column, int top, int bottom, unsigned char character) {
    for (int row = top; row <= bottom; ++row)
        print_cell(row, column, character);
}

void print_cell(int row, int column, unsigned char character) {
    print_across(row, column, column, character);
}

}  // namespace windows
