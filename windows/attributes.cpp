/*
 * Splits attribute bytes into printing colours and recolours stretches of the text screen in
 * place.
 */
#include "windows/attributes.h"

#include <string>

#include "platform/console.h"

namespace windows {

// For 0x9E the foreground is 14 + 16 = 30 and the background 1.
TextColours split_attribute(Attribute attribute) {
    const bool blinks = (attribute & 0x80) != 0;
    return {(attribute & 15) + (blinks ? 16 : 0), attribute >> 4 & 7};
}

void set_colours_from(Attribute attribute) {
    const TextColours colours = split_attribute(attribute);
    platform::set_colours(colours.foreground, colours.background);
}

void paint_attribute_run(int row, int column, int count, Attribute attribute) {
    if (count < 1) return;
    const int offset = platform::text_cell_offset(row, column);
    // A cell takes two bytes, the character and then its attribute.
    std::string cells = platform::read_text_cells(offset, 2 * count);
    for (int cell = 0; cell < count; ++cell)
        cells[2 * cell + 1] = static_cast<char>(attribute);
    platform::write_text_cells(offset, cells);
}

}  // namespace windows
