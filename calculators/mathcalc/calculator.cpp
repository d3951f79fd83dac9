/*
 * Gives the calculators a common title, row blanking, entry fields and repeat loop. Fields made
 * here reach from their column to the end of the row.
 */
#include "calculators/mathcalc/calculator.h"

#include "kit/calculation.h"
#include "kit/frames.h"
#include "platform/console.h"
#include "platform/print_line.h"
#include "platform/program.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr Rect title_frame{50, 10, 590, 85};

}  // namespace

void show_calc_title(kit::ScreenMode mode, std::string_view title) {
    clear_screen();
    kit::show_framed_title(mode, title_frame, {{4, 15, title}});
}

void clear_row(int row, int column) {
    print_blanks(row, column, columns_from(column));
}

kit::Field cleared_field(int row, int column, std::string_view prompt) {
    return {row, column, prompt, columns_from(column)};
}

// Each attempt overwrites the value, so the one returned belongs to the last entry checked.
// Without an accept function no number is refused here.
double ask_precise_number(const kit::Field& field, const std::function<bool(double)>& accept) {
    double value = 0;
    kit::ask_validated(field, [&](std::string_view text) {
        value = number_from_text(text);
        return !accept || accept(value);
    });
    return value;
}

// A choice other than SUB MENU goes on to end the program.
void run_calculator(const std::function<void()>& calculation) {
    if (kit::repeat_calculation(screen_mode, calculation) == kit::ExitChoice::SubMenu) return;
    clear_screen();
    end_program();
}

}  // namespace mathcalc
