/*
 * Checks the conversions between numbers and text in both directions, the picture formatter, the
 * narrowing of values and upper-casing. Most cases sit in tables that a loop runs through;
 * failures are compared as error numbers, 5 for arguments that cannot be used and 6 for values
 * that cannot be represented.
 */
#include <cmath>
#include <limits>

#include "platform/narrowing.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "tests/support/machine_test.h"

namespace {

using namespace platform;
using test_support::error_number_of;

constexpr double infinity = std::numeric_limits<double>::infinity();

// A space stands where a minus would, and another follows the number. Eight digits are too many,
// so 12345678 is rounded to seven and gets an exponent.
TEST(PlainNumber, ShowsSevenDigitsOfA32BitValue) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, " 0 "},
        {-0.0f, " 0 "},
        {0.5f, " .5 "},
        {-0.25f, "-.25 "},
        {100, " 100 "},
        {1234567, " 1234567 "},
        {12345678, " 1.234568E+7 "},
        {1e10f, " 1E+10 "},
        {0.00001f, " .00001 "},
        {0.0001234f, " .0001234 "},
        {1.5e-7f, " 1.5E-7 "},
        {2.0f / 3, " .6666667 "},
        {12.3f, " 12.3 "},
        {1e20f, " 1E+20 "},
        {0.01f, " .01 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain_number(c.value), c.text);
}

TEST(PlainNumber, TakesItsDigitsFromTheTypeOrTheCaller) {
    EXPECT_EQ(number_text(static_cast<double>(0.1f)), " .100000001490116");
    // This is -(2^53 + 1), which a double cannot hold, so integers must not pass through one.
    EXPECT_EQ(number_text(-9007199254740993LL), "-9007199254740993");
    EXPECT_EQ(number_text(2.5e477L), " 2.5E+477");
    // Rounding to seven digits carries into a new place and gives 10, not 10.00000.
    EXPECT_EQ(number_text(9.9999999, 7), " 10");
    EXPECT_EQ(number_text(99, 2), " 99");
    EXPECT_EQ(number_text(100, 2), " 1E+2");
    // 105 is 1.05E+2, a tie at two digits, and goes up to 1.1.
    EXPECT_EQ(number_text(105, 2), " 1.1E+2");
    EXPECT_EQ(error_number_of([] { number_text(1, 19); }), 5);
    EXPECT_EQ(error_number_of([] { number_text(infinity); }), 6);
}

// Reading stops at the first character that cannot continue the number: "&B102" gives binary 10,
// which is 2, and "7e" ignores its empty exponent. Too large a number becomes infinity rather than
// an error.
TEST(NumberFromText, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" \t\n12.5", 12.5},
        {"abc", 0},
        {"1.2.3", 1.2},
        {"1-2", 1},
        {"-", 0},
        {"", 0},
        {"+.05", 0.05},
        {"1E3", 1000},
        {"-2d-2", -0.02},
        {"7e", 7},
        {"&HfF", 255},
        {"&O17", 15},
        {"&B102", 2},
        {"&Z1", 0},
        {"1E99999", infinity},
        {"1E-99999", 0},
        {"0.000000000000000000000125", 1.25e-22},
        {"1000000000000000009999", 1e21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_from_text(c.text), c.value) << c.text;
}

// Exact ties go away from zero, as 0.125 to 0.13, but 1.005f is stored just below 1.005 and gives
// 1.00. Overflow is judged after rounding: 99.96 becomes 100.0, too wide for "##.#", and is marked
// with %.
TEST(Picture, RoundsAlignsAndMarksOverflow) {
    const struct {
        const char* picture;
        float value;
        const char* text;
    } cases[] = {
        {"#.##", 0.125f, "0.13"},
        {"#.##", 1.005f, "1.00"},
        {"##.##", 12.345f, "12.35"},
        {".##", 0.5f, ".50"},
        {"###", 0.6f, "  1"},
        {"#.##", 0.004f, "0.00"},
        {"#.##", 0.006f, "0.01"},
        {"#.##", 1e-9f, "0.00"},
        {"###.##", -12.5f, "-12.50"},
        {"#.##", -0.5f, "-.50"},
        {"##.##", -0.5f, "-0.50"},
        {",#####.#", 1234.5f, " 1,234.5"},
        {",#####.#", 120.5f, "   120.5"},
        {"##.#", 99.96f, "%100.0"},
        {"###.##", -123.4f, "%-123.40"},
        {"#", -5, "%-5"},
        {"Gap= ####.## m.", 1.5f, "Gap=    1.50 m."},
        {"#.#.", 2, "2.0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_picture(c.picture, c.value), c.text) << c.picture;
}

TEST(Picture, TakesItemsInTurnAndStartsAgain) {
    EXPECT_EQ(format_picture("\\  \\ ##.#,RX #", "NORTH", 1.25, 3), "NORT  1.3,RX 3");
    EXPECT_EQ(format_picture("\\  \\|", std::string("N")), "N   |");
    // With no item left, output stops at the next field, after the text before it.
    EXPECT_EQ(format_picture("a # b # c", 1), "a 1 b ");
    EXPECT_EQ(format_picture("<#>", 1, 2), "<1><2>");
    EXPECT_EQ(error_number_of([] { format_picture("no field", 1); }), 5);
    EXPECT_EQ(error_number_of([] { format_picture("##", "text"); }), 5);
    EXPECT_EQ(error_number_of([] { format_picture("##", std::nan("")); }), 6);
}

TEST(Narrowing, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(to_int16(6.5), 6);
    EXPECT_EQ(to_int16(7.5), 8);
    // Rounding comes before the range check: -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to 32768 and does not.
    EXPECT_EQ(to_int16(-32768.5), -32768);
    EXPECT_EQ(error_number_of([] { to_int16(32767.5); }), 6);
    EXPECT_TRUE(fits_single(3.4e38));
    EXPECT_EQ(error_number_of([] { to_single(3.5e38); }), 6);
}

TEST(UpperCase, KnowsTheAccentedLetters) {
    // 0x85 is an accented a that has no capital in this character set and stays as it is; the
    // brace guards the upper end of a to z.
    EXPECT_EQ(upper_case("az{\x84\x87\x85"), "AZ{\x8E\x80\x85");
}

}  // namespace
