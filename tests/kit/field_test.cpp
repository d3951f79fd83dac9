/*
 * Drives the prompts and checks of the kit by typing keys into a simulated machine and reading
 * back its screen. Keys are queued on `host` first, the call under test then uses them up, and the
 * assertions look at the returned value, the text left on the screen and what was flashed, sounded
 * or waited for in between. The aliases of MachineTest give the suites their own names with one
 * fixture. Keys left over from one call go to the next, so the order of the typing matters.
 */
#include "kit/ask.h"
#include "kit/input_field.h"
#include "kit/screen_settings.h"
#include "kit/validators.h"
#include "tests/support/machine_test.h"

namespace {

using namespace kit;
using namespace test_support;

using InputField = MachineTest;

TEST_F(InputField, GivesTheTextAndTheKeyThatEndedIt) {
    const struct {
        std::string keys, text;
        // An arrow key has a two-character text, a NUL and a letter. In the last case Up therefore
        // leaves its H behind the 2, while the surplus backspaces find nothing to delete. Enter on
        // an empty field gives "\r" and not an empty text.
        int key;
    } cases[] = {
        {"12" + backspace + "5" + enter, "15", 13},
        {"7" + escape, "7", 27},
        {enter, "\r", 13},
        {"1" + times(3, backspace) + "2" + up + enter, "2H", 13},
    };
    int row = 0;
    for (const auto& c : cases) {
        host.type(c.keys);
        const FieldEntry entry = input_field(++row, 10, "Voltage  ");
        EXPECT_EQ(std::pair(entry.text, entry.key), std::pair(c.text, c.key));
    }
    // The label starts in column 10, after nine blanks. Its own two trailing blanks are kept and
    // one more separates it from the text.
    EXPECT_EQ(screen().row(1), "         Voltage   15_");
    EXPECT_EQ(screen().row(3), "         Voltage   _");
}

TEST_F(InputField, ScrollsWithinItsRowAndKeepsNinetyNineCharacters) {
    host.type("1234567890" + backspace + enter);
    EXPECT_EQ(input_field(6, 50, "Current to be carried").text, "123456789");
    // The label takes columns 50 to 70 and a blank, so nine cells remain up to column 80. Eight
    // hold the end of the text and the last holds the cursor mark, which pushes the 1 out of sight
    // but not out of the result.
    EXPECT_TRUE(screen().shows(6, 50, "Current to be carried 23456789_"));
    EXPECT_EQ(screen().row(7), "");

    host.type(std::string(99, 'a') + "bcd" + enter);
    EXPECT_EQ(input_field(25, 1, "Name").text, std::string(99, 'a'));
    // A field on the bottom row must not run past its end, as that would move row 6 up.
    EXPECT_TRUE(screen().shows(6, 50, "Current")) << "the screen scrolled";
}

TEST(CharacterChecks, EachAllowsItsOwnCharacters) {
    const struct {
        const char* text;
        bool decimal, binary, hex;
    } cases[] = {
        {"", true, true, true},      {"101", true, true, true},   {"1.2-", true, false, true},
        {"1aF", false, false, true}, {"1G", false, false, false}, {"\r", false, false, false},
    };
    // The empty text passes all three checks, but the "\r" of a bare Enter passes none.
    for (const auto& c : cases)
        EXPECT_EQ(std::tuple(check_decimal_chars(c.text), check_binary_chars(c.text),
                             check_hex_chars(c.text)),
                  std::tuple(c.decimal, c.binary, c.hex))
            << c.text;
}

using Validators = MachineTest;

TEST_F(Validators, ComplainForASecondAndEraseTheComplaint) {
    const struct {
        bool (*validate)(std::string_view);
        const char *accepted, *refused;
        int column;
        const char* message;
    } cases[] = {
        {validate_nonnegative_left, "0", "-5", 5, "the input must be a real positive number "},
        {validate_nonnegative, "1-2", "1E3", 18, "the input must be a real positive number "},
        {validate_positive, ".1", "0", 18, "the input must be a real positive number,>0"},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that back() can't be a pause of the case before.
        host.pauses.clear();
        EXPECT_TRUE(c.validate(c.accepted));
        EXPECT_FALSE(c.validate(c.refused));
        EXPECT_TRUE(host.flashed(22, c.column, c.message));
        EXPECT_NEAR(host.pauses.back().seconds, 1, 0.06);
        EXPECT_EQ(screen().row(22), "");
    }
    // One tone for each refused text and none for the accepted ones.
    EXPECT_EQ(host.tones.size(), 3U);
}

using Ask = MachineTest;

TEST_F(Ask, AsksAgainUntilEveryCheckPassesAndRestartsOnEscape) {
    const Field field{12, 10, "Volts", 70};
    // Each answer fails at a different stage: x is no number, forty nines exceed the range of a
    // float, and 0 passes the validator but not the lambda. Only 230 gets through. The last 1 and
    // Escape are left for ask_text below.
    host.type("x" + enter + std::string(40, '9') + enter + "0" + enter + "230" + enter + "1" +
              escape);
    EXPECT_EQ(ask_validated(field, validate_nonnegative, [](float volts) { return volts > 0; }),
              230);
    EXPECT_TRUE(host.flashed("the number is too large"));
    EXPECT_EQ(screen().row(12), "         Volts 230_");
    EXPECT_THROW(ask_text(field), platform::Restart);
}

TEST_F(Ask, HoldingTimeOutOfRangeWaitsForAKey) {
    host.type("61" + enter);
    // Runs while the program waits with no key left, which is the moment the message can be seen.
    // The blank answers the message, and 60 shows that the upper limit itself is accepted.
    host.on_idle = [&] {
        EXPECT_TRUE(screen().shows(6, 20, "range must be between 0 and 100"));
        host.type(" 60" + enter);
    };
    EXPECT_EQ(input_call_holding_time(5, 3, 1, 60), 60);
    EXPECT_EQ(screen().row(6) + screen().row(7), "");
}

using ScreenSettings = MachineTest;

TEST_F(ScreenSettings, KeepTheModeAsReadAndRoundTheFlag) {
    // The flag 0.6 rounds to 1 and turns the outlines on. The third line is not needed, whereas a
    // missing second line is error 62, reading past the end.
    write_file("COL$", "9.4\n0.6\nignored");
    const ColorConfigFile settings = read_color_config_file();
    EXPECT_EQ(settings.mode.rounded(), 9);
    EXPECT_FALSE(settings.mode.has_graphics());
    EXPECT_TRUE(settings.mode.has_colours());
    EXPECT_TRUE(settings.has_outlines());

    write_file("COL$", "9\r\n");
    EXPECT_EQ(error_number_of([] { read_color_config_file(); }), 62);
}

}  // namespace
