/*
 * Runs a menu of four number-base conversions and repeats the chosen one until the user leaves it.
 * The item's number, less one, picks a row of a table that holds the prompt, the converting
 * function, the complaint and the label of the result. A converter returns the finished text, or
 * none to have the entry refused.
 */
#include "calculators/mathcalc/conversion_screen.h"

#include <string>

#include "calculators/mathcalc/calculator.h"
#include "calculators/mathcalc/number_bases.h"
#include "kit/calculation.h"
#include "kit/frames.h"
#include "kit/menu.h"
#include "kit/messages.h"
#include "kit/validators.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace mathcalc {
namespace {

using namespace platform;

constexpr int column = 15;
constexpr int entry_row = 20;
constexpr int result_row = 22;

constexpr kit::MenuItem menu_items[] = {
    {7, 29, "  BINARY to BASE 10  ", "* BINARY to BASE 10  "},
    {9, 29, "  HEX to BASE 10     ", "* HEX to BASE 10     "},
    {11, 29, "  BASE 10 to BINARY  ", "* BASE 10 to BINARY  "},
    {13, 29, "  BASE 10 TO HEX     ", "* BASE 10 TO HEX     "},
    {15, 29, "       EXIT          ", "     * EXIT          "},
};
// Items count from 1, so the number of items is also the number of the last one. The conversions
// table must keep the order of the items before it.
constexpr int exit_item = std::size(menu_items);

// The check has to come first, because digits_to_value refuses nothing. 101 gives 5.
std::optional<std::string> binary_to_decimal(std::string_view text) {
    if (!kit::check_binary_chars(text)) return std::nullopt;
    return plain_number(digits_to_value(text, Base::Binary));
}

std::optional<std::string> hex_to_decimal(std::string_view text) {
    // The kit's check lets a point and a minus through, and both would count as the digit 0.
    if (!kit::check_hex_chars(text) || text.find_first_of(".-") != std::string_view::npos)
        return std::nullopt;
    return plain_number(digits_to_value(text, Base::Hexadecimal));
}

std::optional<std::string> decimal_to_binary(std::string_view text) {
    return format_binary(number_from_text(text));
}

// 255 gives FF, and 40000 gives 9C40.
std::optional<std::string> decimal_to_hex(std::string_view text) {
    return format_hex(number_from_text(text));
}

struct Conversion {
    std::string_view prompt;
    /// None for an entry that deserves the complaint.
    std::optional<std::string> (*convert)(std::string_view entry);
    kit::Message complaint;
    std::string_view result_label;
};

constexpr Conversion conversions[] = {
    {"Binary number is ",
     binary_to_decimal,
     {result_row, 5, "check input is binary,i.e. 0 or 1"},
     "Equivalent value is "},
    {"HEX number is ",
     hex_to_decimal,
     {result_row, 5, "check for proper HEX format,0-9 or a-f"},
     "Equivalent value is "},
    {"Value to convert",
     decimal_to_binary,
     {entry_row, 10, "Value to be in the range 0 to 65000"},
     "The Binary value is  "},
    {"Value to convert",
     decimal_to_hex,
     {entry_row, 10, "Value to be in the range -2147483648 to 4294967295"},
     "The HEX value is     "},
};

int choose_conversion() {
    clear_screen();
    kit::draw_triple_frame(screen_mode, {110, 20, 530, 230});
    draw_line({120, 65}, {520, 65}, Colour::BrightWhite);
    kit::print_bright(screen_mode, 4, 24, " BINARY/HEX/BASE 10   CONVERSIONS ");
    return kit::run_menu(screen_mode, {.items = menu_items});
}

// The conversion runs inside the check of the entry, and its text is kept outside it, so nothing
// is converted twice. Reading the result at the end relies on ask_text returning only after an
// accepted entry.
void convert(const Conversion& conversion) {
    clear_row(result_row, column);
    std::optional<std::string> result;
    kit::ask_text(cleared_field(entry_row, column, conversion.prompt), [&](std::string_view entry) {
        result = conversion.convert(entry);
        // What is left of a long entry would read as more digits of a range on the same row.
        if (!result) clear_row(conversion.complaint.row, column);
        return kit::require(result.has_value(), conversion.complaint);
    });
    kit::print_bright(screen_mode, result_row, column,
                      std::string(conversion.result_label) + *result);
}

}  // namespace

void run_conversions() {
    // The choice that ends the repeats is ignored, so either way out leads back to this menu,
    // unlike run_calculator, which can end the program.
    for (int item = choose_conversion(); item != exit_item; item = choose_conversion())
        kit::repeat_calculation(screen_mode, [item] { convert(conversions[item - 1]); });
}

}  // namespace mathcalc
