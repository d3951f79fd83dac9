/*
 * Number questions and the menu frame shared by the power calculators. Both questions rest on the
 * same text validator, and ask_divisor adds a test on the converted value.
 */
#include "calculators/powercalc/calculation.h"

#include "kit/labels.h"
#include "kit/messages.h"
#include "kit/validators.h"
#include "platform/graphics.h"

namespace powercalc {

using namespace platform;

float ask_amount(const kit::Field& field) {
    return kit::ask_validated(field, kit::validate_nonnegative_left);
}

float ask_divisor(const kit::Field& field) {
    // The value is tested, not the text: a small enough entry is 0 in 32 bits.
    return kit::ask_validated(field, kit::validate_nonnegative_left, [](float value) {
        return kit::require(value > 0, {22, 5, "the input must be greater than 0"});
    });
}

int run_titled_menu(kit::ScreenMode mode, std::string_view title, const kit::Panel& panel,
                    const kit::Menu& menu) {
    constexpr kit::Panel banner{{30, 10, 610, 60}, Colour::Blue, Colour::Blue, {5, 5, 575, 45}};
    kit::draw_panel(mode, banner);
    kit::print_bright(mode, 3, 28, title);
    kit::draw_panel(mode, panel);
    // The reset comes after both panels are drawn, so run_menu starts without a view port whatever
    // the drawing left set.
    if (mode.has_graphics()) reset_view_port();
    return kit::run_menu(mode, menu);
}

}  // namespace powercalc
