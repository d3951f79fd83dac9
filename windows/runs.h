#pragma once

/// One character printed from one cell to another, both included, in the current colours. A run
/// that ends before it begins prints nothing.
namespace windows {

void print_across(int row, int left, int right, unsigned char character);
void print_down(int column, int top, int bottom, unsigned char character);
void print_cell(int row, int column, unsigned char character);

}  // namespace windows
