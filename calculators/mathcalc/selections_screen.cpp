#include "calculators/mathcalc/selections_screen.h"

#include "calculators/mathcalc/calculator.h"
#include "calculators/mathcalc/selections.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "platform/number_text.h"
#include "platform/print_line.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr int column = 20;
constexpr int rest_of_row = columns_from(column);

/// One that is not smaller than the total is let through, since the total may be the wrong entry.
float ask_subgroup(float total) {
    return kit::ask_number(cleared_field(12, column, "SIZE OF SUBGROUP"), [total](float subgroup) {
        if (subgroup >= total || subgroup <= largest_subgroup) return true;
        kit::complain_until_key({{18, column, "subgroup must be less than 130", rest_of_row},
                                 {19, column, "press any key to continue", rest_of_row}});
        return false;
    });
}

/// One attempt on a fresh screen; none after a complaint.
std::optional<Selections> ask_and_count() {
    show_calc_title(screen_mode, "        COMBINATIONS AND PERMUTATIONS");
    const float total = kit::ask_number(cleared_field(10, column, "TOTAL NUMBER OF OBJECTS"));
    const float subgroup = ask_subgroup(total);
    if (subgroup >= total) {
        kit::complain_until_key({{18, column, "The subgroup must be smaller than", rest_of_row},
                                 {19, column, "      the number of objects", rest_of_row},
                                 {20, column, "     press any key to continue", rest_of_row}});
        return std::nullopt;
    }
    const std::optional<Selections> selections = count_selections(total, subgroup);
    if (!selections)
        kit::complain_until_key(
            {{19, column, "OVERFLOW CONDITION MORE THAN 10 E37", rest_of_row},
             {20, column, "Permutations,presss any key to continue", rest_of_row}});
    return selections;
}

/// Straight from 64 bits: by way of 32, the seventh digit of a large count can be off by one.
std::string count_text(double count) {
    return number_text(count, 7) + ' ';
}

void calculate_selections() {
    std::optional<Selections> selections;
    while (!selections)
        selections = ask_and_count();
    kit::print_bright(screen_mode,
                      {{19, column, "PERMUTATIONS ARE   " + count_text(selections->permutations)},
                       {20, column, "COMBINATIONS ARE  " + count_text(selections->combinations)}});
}

}  // namespace

void run_selections() {
    run_calculator(calculate_selections);
}

}  // namespace mathcalc
