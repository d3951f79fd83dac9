/*
 * Solves triangles from three of their parts, in five cases chosen from a menu that has a labelled
 * picture beside it. A case's row in the table supplies the picture's labels, the prompts and the
 * solver. The entries go to the solver in the order of the prompts, and its triangle, or none,
 * goes on to be printed. View ports divide the screen, so that a calculation can blank the menu
 * and old results while the picture stays.
 */
#include "calculators/mathcalc/triangle_screen.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "calculators/mathcalc/calculator.h"
#include "calculators/mathcalc/triangle.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/narrowing.h"
#include "platform/number_text.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr Rect solver_screen{0, 0, 639, 339};
constexpr Rect picture_area{501, 160, 639, 260};
constexpr Rect picture_port{5, 1, 630, 340};
/// All that a calculation writes on below the menu's first row, but not the picture.
constexpr Rect result_areas[] = {{0, 150, 450, 349}, {450, 250, 639, 349}};

constexpr kit::Panel menu_panel{
    {130, 115, 500, 290}, Colour::Cyan, Colour::BrightWhite, {5, 5, 365, 170}};

constexpr kit::MenuItem menu_items[] = {
    {10, 19, "            ANGLE SIDE ANGLE            ", "          * ANGLE SIDE ANGLE"},
    {12, 19, "            SIDE ANGLE SIDE             ", "          * SIDE ANGLE SIDE "},
    {14, 19, "            ANGLE ANGLE SIDE            ", "          * ANGLE ANGLE SIDE"},
    {16, 19, "            SIDE SIDE ANGLE             ", "          * SIDE SIDE ANGLE          "},
    {18, 19, "            SIDE SIDE SIDE              ", "          * SIDE SIDE SIDE           "},
    {20, 19, "            RETURN TO SUB MENU           ",
     "          * RETURN TO SUB MENU              "},
};
// This item has no row in the cases table, so it must be handled before anything indexes that
// table with item - 1.
constexpr int return_item = std::size(menu_items);

constexpr kit::Label asa_labels[] = {{16, 69, "a1    a2"}, {18, 71, "side 3"}};
constexpr kit::Label sas_labels[] = {
    {16, 69, "a1"}, {18, 69, "side 3"}, {15, 64, "side"}, {16, 66, "2"}};
constexpr kit::Label aas_labels[] = {{16, 69, "      a2"}, {18, 70, "side 3"}, {14, 72, "a3"}};
constexpr kit::Label ssa_labels[] = {
    {16, 69, "a1"}, {14, 77, "side"}, {15, 79, "1"}, {15, 64, "side"}, {16, 66, "2"}};
constexpr kit::Label sss_labels[] = {
    {14, 77, "side"}, {15, 79, "1"}, {18, 70, "side 3"}, {15, 64, "side"}, {16, 66, "2"}};

// The prompts must follow the parameters of the solver, because the entries are passed on by
// position: SIDE 3, ANGLE 1, SIDE 2 for solve_side_angle_side.
struct TriangleCase {
    std::span<const kit::Label> picture_labels;
    std::array<std::string_view, 3> prompts;
    std::optional<Triangle> (*solve)(double, double, double);
    /// Where the first two entries can already rule a triangle out.
    bool (*may_go_on)(double, double) = nullptr;
};

constexpr TriangleCase cases[] = {
    {asa_labels, {"ANGLE 1", "SIDE 3", "ANGLE 2"}, solve_angle_side_angle},
    {sas_labels, {"SIDE 3     ", "ANGLE 1     ", "SIDE 2     "}, solve_side_angle_side},
    {aas_labels,
     {"ANGLE 3     ", "ANGLE 2     ", "SIDE 3     "},
     solve_angle_angle_side,
     leave_third_angle},
    {ssa_labels, {"SIDE 1     ", "SIDE 2     ", "ANGLE 1     "}, solve_side_side_angle},
    {sss_labels, {"SIDE 1     ", "SIDE 2     ", "SIDE 3     "}, solve_side_side_side},
};

// The old picture is blanked first, so the return item, which has none, leaves the area empty.
// Leaving early also keeps the index within the cases table.
void draw_picture(int item) {
    set_view_port(picture_area, Colour::Black);
    if (item == return_item) return;
    set_view_port(picture_port);
    kit::draw_outline(screen_mode, "BM520,230 M620,230 M570,160 M520,230 ");
    kit::print_labels(cases[item - 1].picture_labels);
}

int choose_case() {
    set_view_port(solver_screen);
    show_calc_title(screen_mode, "         TRIANGULAR SOLUTIONS      ");
    return kit::run_menu(screen_mode,
                         {.items = menu_items,
                          .before_items = [] { kit::draw_panel(screen_mode, menu_panel); },
                          .after_items = draw_picture});
}

std::optional<Triangle> ask_and_solve(const TriangleCase& chosen) {
    const auto ask = [&chosen](int entry) {
        return ask_precise_number({10 + 2 * entry, 20, chosen.prompts[entry], 30});
    };
    // The first two entries are read in statements of their own, because C++ does not fix the
    // order in which the arguments of one call are evaluated, and the prompts must come in order.
    const double first = ask(0);
    const double second = ask(1);
    // Angles of 100 and 90 already pass 180, so the side is not asked for.
    if (chosen.may_go_on && !chosen.may_go_on(first, second)) return std::nullopt;
    return chosen.solve(first, second, ask(2));
}

// Rounds to thousandths with a half going up: 0.0625 gives 0.063, and -0.0625 gives -0.062.
std::string three_decimals(double value) {
    return plain_number(std::floor(value * 1000 + 0.5) / 1000);
}

void show_parts(const Triangle& triangle) {
    for (int k = 1; k <= 3; ++k) {
        const std::string side =
            "SIDE " + plain_number(k) + " = " + three_decimals(triangle.sides[k - 1]);
        const std::string angle =
            "ANGLE  " + plain_number(k) + '=' + three_decimals(triangle.angles[k - 1]) + " DEGREES";
        // The angle makes way for a long side, whose last digits it would cover.
        const int angle_column = std::max(23, static_cast<int>(side.size()) + 1);
        kit::print_bright(screen_mode, {{16 + k, 1, side}, {16 + k, angle_column, angle}});
    }
}

// A side beyond 32-bit range is stored as infinite and keeps the parts from being printed. A
// negative angle, which solve_side_side_angle can return, has the parts printed and then NO
// SOLUTION. Sides 3 and 5 with an angle 1 of 150 give an angle 2 of about 56.4, which leaves about
// -26.4 for angle 3.
void show_solution(const std::optional<Triangle>& triangle) {
    const bool showable = triangle && std::ranges::all_of(triangle->sides, fits_single);
    if (showable) show_parts(*triangle);
    if (!triangle || std::ranges::min(triangle->angles) < 0)
        kit::print_bright(screen_mode, 18, 20, "NO SOLUTION");
    else if (!showable)
        kit::print_bright(screen_mode, 18, 20, kit::result_too_large);
}

// Runs again on each repeat, so it has to remove the previous solution as well as the menu.
// Clearing the whole screen would take the picture too, which only choose_case draws. The last
// view port set is the one in which the prompts and the result appear.
void calculate(const TriangleCase& chosen) {
    set_view_port(menu_panel.port, Colour::Black);
    for (const Rect& area : result_areas)
        set_view_port(area, Colour::Black);
    set_view_port(kit::inner_screen);
    show_solution(ask_and_solve(chosen));
}

}  // namespace

void run_triangles() {
    for (int item = choose_case(); item != return_item; item = choose_case()) {
        // Control comes back here after SUB MENU, since run_calculator ends the program on the
        // other choice.
        run_calculator([item] { calculate(cases[item - 1]); });
        clear_screen();
    }
}

}  // namespace mathcalc
