/*
 * Offers three calculators for the normal distribution and repeats the chosen one until the user
 * leaves it. Each asks for its numbers from row 10 down, has normal_distribution work out the
 * answer and prints it on row 19. A refused number brings a complaint on row 16, between the
 * entries and the result.
 */
#include "calculators/mathcalc/normal_screen.h"

#include <string>

#include "calculators/mathcalc/calculator.h"
#include "calculators/mathcalc/normal_distribution.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "kit/messages.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr int column = 20;
constexpr int message_row = 16;
constexpr int result_row = 19;

constexpr kit::Panel menu_panel{{95, 115, 420, 235}, Colour::Red, Colour::Blue, {5, 4, 320, 114}};

constexpr kit::MenuItem menu_items[] = {
    {10, 15, "  PERCENTILE FROM MEAN AND LEVEL    ", "* PERCENTILE FROM MEAN AND LEVEL"},
    {12, 15, "  MEAN FROM PERCENTILE AND LEVEL    ", "* MEAN FROM PERCENTILE AND LEVEL"},
    {14, 15, "  LEVEL FROM MEAN AND PERCENTILE    ", "* LEVEL FROM MEAN AND PERCENTILE"},
    {16, 15, "  RETURN TO SUB-MENU                ", "* RETURN TO SUB-MENU"},
};

// The values must follow the order of menu_items from 1, because the number that run_menu returns
// is cast straight to this type.
enum class Wanted { Percentile = 1, Mean, Level, Nothing };

Wanted choose_calculator() {
    clear_screen();
    kit::draw_panel(screen_mode, kit::wide_banner);
    kit::print_bright(screen_mode, {{2, 28, "NORMAL DISTRIBUTIONS"},
                                    {4, 25, "CENTERED ON THE MEAN VALUE"},
                                    {23, 26, " (Use Arrow Keys to Select) "}});
    kit::draw_panel(screen_mode, menu_panel);
    reset_view_port();
    return static_cast<Wanted>(kit::run_menu(screen_mode, {.items = menu_items}));
}

bool require(bool condition, std::string_view complaint) {
    return kit::require(condition,
                        {.row = message_row, .column = column, .text = complaint, .seconds = 2});
}

// Zero is refused too: normal_exceedance divides by the deviation, and the two inverses need a
// level or a mean above 0.
float ask_positive(int row, std::string_view prompt, std::string_view complaint) {
    return kit::ask_number(cleared_field(row, column, prompt),
                           [complaint](float value) { return require(value > 0, complaint); });
}

// Both bounds are accepted, and the lower one keeps level_from_percentile from dividing by 0. The
// entry must be read in 64 bits: in 32 bits 99.9 becomes about 99.9000015 and would fail the upper
// bound.
double ask_percentile() {
    return ask_precise_number(cleared_field(12, column, "PERCENTILE"), [](double percentile) {
        return require(percentile >= 0.1 && percentile <= 99.9,
                       "Percentile must be less than 100 and greater than 0");
    });
}

void show_result(std::string_view line) {
    // A line too long for its row is printed on the next.
    clear_row(result_row, column);
    clear_row(result_row + 1, 1);
    kit::print_bright(screen_mode, result_row, column, line);
}

// Draws its own title, so each repeat starts on a cleared screen. The other two have theirs drawn
// once before the repeats, and rely on their fields and show_result to blank what the last round
// left.
void calculate_percentile() {
    show_calc_title(screen_mode, "  PERCENTILES FROM MEAN AND STD DEVIATION");
    const float mean = kit::ask_number(cleared_field(10, column, "INPUT SAMPLE MEAN"));
    const float deviation =
        ask_positive(12, "SAMPLE DEVIATION", "Deviation must be greater than 0");
    const float level = kit::ask_number(cleared_field(14, column, "LEVEL FOR PERCENTILE"));
    const float exceedance = normal_exceedance(mean, deviation, level).exceedance;
    // The share from 0 to 1 becomes a percentage: a level equal to the mean gives 50, and a higher
    // level gives less.
    show_result(kit::result_line("PERCENTILE IS ####.###  %", 100.0 * exceedance));
}

// No deviation is asked for, since the inverse takes it as equal to the mean. At 50 percent the
// mean is the level itself.
void calculate_mean() {
    const float level = ask_positive(10, "INPUT SAMPLE LEVEL", "Level must be greater than 0");
    const std::optional<double> mean = mean_from_percentile(level, ask_percentile());
    show_result(mean ? kit::result_line("The mean is ####.###  ", *mean)
                     : "No mean reaches this percentile");
}

// Here each accepted percentile has an answer, which is negative above about 84.135: a mean of 10
// and 99.9 percent give about -20.9.
void calculate_level() {
    const float mean = ask_positive(10, "INPUT SAMPLE MEAN", "Mean must be greater than 0");
    const double level = level_from_percentile(mean, ask_percentile());
    show_result(kit::result_line("The percentile level is ####.###  ", level));
}

}  // namespace

void run_normal_distributions() {
    while (true) {
        switch (choose_calculator()) {
            case Wanted::Percentile: run_calculator(calculate_percentile); break;
            case Wanted::Mean:
                show_calc_title(screen_mode, "  MEAN FROM PERCENTILES AND LEVEL");
                run_calculator(calculate_mean);
                break;
            case Wanted::Level:
                show_calc_title(screen_mode, "  LEVEL FROM PERCENTILES AND MEAN");
                run_calculator(calculate_level);
                break;
            case Wanted::Nothing: return;
        }
    }
}

}  // namespace mathcalc
