/*
 * Prints texts at given places, either in the current colours or in the bright ones. In a mode
 * with colours the bright overloads end in the normal pair, whatever was in force before.
 */
#include "kit/labels.h"

#include "kit/colours.h"
#include "platform/console.h"

namespace kit {

void print_labels(std::span<const Label> labels) {
    for (const Label& label : labels)
        platform::print_at(label.row, label.column, label.text);
}

void print_labels(std::initializer_list<Label> labels) {
    print_labels(std::span(labels));
}

void print_bright(ScreenMode mode, std::initializer_list<Label> labels) {
    use_bright_colours(mode);
    print_labels(labels);
    use_normal_colours(mode);
}

void print_bright(ScreenMode mode, int row, int column, std::string_view text) {
    print_bright(mode, {{row, column, text}});
}

}  // namespace kit
