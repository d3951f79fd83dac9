#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "kit/screen_settings.h"

namespace kit {

/// A text at its place on the screen.
struct Label {
    int row;
    int column;
    std::string_view text;
};

void print_labels(std::span<const Label> labels);
void print_labels(std::initializer_list<Label> labels);

/// Prints in the bright colours and goes back to the normal ones.
void print_bright(ScreenMode mode, std::initializer_list<Label> labels);
void print_bright(ScreenMode mode, int row, int column, std::string_view text);

}  // namespace kit
