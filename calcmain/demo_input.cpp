#include "calcmain/demo_input.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/narrowing.h"
#include "platform/random.h"

namespace calcmain {

using namespace platform;

int random_whole(int span, double lowest) {
    // Rounding down matters below 0: -49.5 becomes -50, where the cast alone would give -49.
    return static_cast<int>(std::floor(span * next_random() + lowest));
}

int random_nonzero(int span, double lowest) {
    const int drawn = random_whole(span, lowest);
    return drawn == 0 ? 1 : drawn;
}

int ample_circuits(float traffic_erlangs) {
    // For 25.5 erlangs this is 29.05, cut to 29.
    return to_int16(std::floor(1.1 * traffic_erlangs + 1));
}

void show_entry(const Entry& entry, float value) {
    // The blanks go first, since by default they start in the prompt's own column and would erase
    // it.
    print_blanks(entry.row, entry.blanks_column, entry.blanks);
    print_at(entry.row, entry.column, entry.prompt);
    next_print_zone();
    print_line(plain_number(value));
}

void show_entry_and_wait(const Entry& entry, float value) {
    show_entry(entry, value);
    wait_seconds(1);
}

void draw_optional_outline(const kit::ColorConfigFile& settings, const Rect& outline) {
    if (settings.has_outlines()) draw_box(outline);
}

void show_choice(const kit::ColorConfigFile& settings, std::span<const kit::MenuItem> items,
                 const Rect& outline, int choice) {
    draw_optional_outline(settings, outline);
    kit::draw_menu(settings.mode, {.items = items}, choice);
}

void wait_for_key() {
    await_key();
}

}  // namespace calcmain
