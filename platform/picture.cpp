/*
 * Lays items into a picture by moving a string_view along it. copy_literal carries text across
 * until a field begins, fill_field cuts that field off and formats one item into it, and
 * format_picture_items alternates the two, going back to the whole picture when it runs out.
 * number_field_at and text_field_at look only at the front of the picture and report width 0 for
 * no match; that 0 drives both the literal copying and the error.
 */
#include "platform/picture.h"

#include <algorithm>

#include "platform/decimal.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace platform {
namespace {

struct NumberField {
    bool thousands = false;
    // Includes a leading comma, which therefore gives room for one more character.
    int whole_places = 0;
    bool point = false;
    int decimals = 0;

    int width() const { return whole_places + (point ? 1 : 0) + decimals; }
};

int leading_run(std::string_view text, char character) {
    // The search gives npos when the run reaches the end of the text; the minimum turns that into
    // the length.
    return static_cast<int>(std::min(text.find_first_not_of(character), text.size()));
}

/// The number field that the picture begins with; its width is 0 when there is none.
NumberField number_field_at(std::string_view picture) {
    // A comma or point begins a field only with a # right behind it; otherwise it is literal.
    if (!picture.starts_with('#') && !picture.starts_with(",#") && !picture.starts_with(".#"))
        return {};
    NumberField field{.thousands = picture.starts_with(',')};
    field.whole_places = field.thousands ? 1 : 0;
    field.whole_places += leading_run(picture.substr(field.whole_places), '#');
    field.point = picture.substr(field.whole_places).starts_with('.');
    if (field.point) field.decimals = leading_run(picture.substr(field.whole_places + 1), '#');
    return field;
}

/// The width of the text field that the picture begins with, or 0.
int text_field_at(std::string_view picture) {
    if (!picture.starts_with('\\')) return 0;
    const int gap = leading_run(picture.substr(1), ' ');
    // Both backslashes count, so two blanks between them make a width of 4. Without the closing
    // one the first is literal.
    return picture.substr(1 + gap).starts_with('\\') ? gap + 2 : 0;
}

/// Moves the characters up to the next field from the picture to the text.
void copy_literal(std::string_view& picture, std::string& text) {
    while (!picture.empty() && number_field_at(picture).width() == 0 &&
           text_field_at(picture) == 0) {
        text += picture.front();
        picture.remove_prefix(1);
    }
}

std::string format_number(const NumberField& field, long double value) {
    Decimal number = Decimal::of(value);
    // round_to counts significant digits, so the whole digits are added: 1234.5 has exponent 4,
    // and one decimal means 5 digits.
    number.round_to(number.exponent + field.decimals);

    std::string text = number.whole_digits();
    // Going leftwards keeps the remaining positions valid: 1234567 gets a comma at 4, then at 1.
    if (field.thousands)
        for (auto place = std::ssize(text) - 3; place > 0; place -= 3)
            text.insert(place, ",");
    // A number below 1 shows its zero only if a place is left beside the minus: "#.#" gives 0.5
    // but -.5. Without decimals the zero is always shown.
    const bool room_for_zero = field.whole_places > (number.negative ? 1 : 0);
    if (text.empty() && (room_for_zero || field.decimals == 0)) text = "0";
    if (number.negative) text.insert(0, "-");

    const int spare = field.whole_places - static_cast<int>(text.size());
    // A number that is too wide is not cut, so the result grows past the field: 12345 in "###"
    // gives %12345.
    text.insert(0, spare < 0 ? "%" : blanks(spare));
    if (field.point) text += '.' + number.fraction_digits(field.decimals);
    return text;
}

/// Formats the item into the field that the picture begins with, and removes that field.
std::string fill_field(std::string_view& picture, const PictureItem& item) {
    const auto* number = std::get_if<long double>(&item);
    const NumberField field = number_field_at(picture);
    // Only a field of the item's own kind counts. A text item in front of a number field gets
    // width 0, and so does any item once the picture has run out.
    const int width = number != nullptr ? field.width() : text_field_at(picture);
    if (width == 0)
        throw RunError(ErrorCode::IllegalArgument, "a picture has no field for its item");
    picture.remove_prefix(width);
    return number != nullptr ? format_number(field, *number)
                             : fit_to_width(std::get<std::string_view>(item), width);
}

}  // namespace

std::string format_picture_items(std::string_view picture,
                                 std::initializer_list<PictureItem> items) {
    std::string text;
    std::string_view rest = picture;
    copy_literal(rest, text);
    for (const PictureItem& item : items) {
        // Literals are copied right after each field, so the rest is either empty or at a field.
        // "# " with 1 and 2 gives "1 2 ". A picture without fields is still empty after the
        // restart, and fill_field throws.
        if (rest.empty()) {
            rest = picture;
            copy_literal(rest, text);
        }
        text += fill_field(rest, item);
        copy_literal(rest, text);
    }
    return text;
}

}  // namespace platform
