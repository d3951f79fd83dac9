/*
 * Pins down how the console places text, scrolls, packs colours, switches pages and edits typed
 * lines. The tests call the platform functions directly and compare the cursor, the attribute and
 * the simulated screen afterwards. Mode, colours, cursor and pages are state shared by the calls
 * of a test, so many checks depend on the calls before them. Failures are compared by their error
 * numbers.
 */
#include "platform/console.h"

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "tests/support/machine_test.h"

namespace {

using namespace platform;
using namespace test_support;

using Console = MachineTest;

TEST_F(Console, MovesAnItemThatDoesNotFitAndWrapsOneThatNeverCould) {
    const struct {
        int column, length;
        // From column 51, thirty characters end exactly in column 80. From 52 they would need
        // column 81 and move to the next row as a whole. A hundred can't fit in any row, so they
        // start in place: 21 cells on row 1 and 79 on row 2.
        Position first, last;
    } cases[] = {
        {51, 30, {1, 51}, {1, 80}},
        {52, 30, {2, 1}, {2, 30}},
        {60, 100, {1, 60}, {2, 79}},
    };
    for (const auto& c : cases) {
        clear_screen();
        print_at(1, c.column, '<' + std::string(c.length - 2, '-') + '>');
        EXPECT_TRUE(screen().shows(c.first.row, c.first.column, "<"));
        EXPECT_TRUE(screen().shows(c.last.row, c.last.column, ">"));
    }
}

TEST_F(Console, ZonesAreFourteenColumnsAndTheLastEndsTheLine) {
    // Zones start at 1, 15, 29, 43 and 57. From 57 the next would start at 71 with only ten
    // columns left, so the line ends instead.
    for (const auto& [from, to] :
         {std::pair{1, Position{1, 15}}, {15, {1, 29}}, {56, {1, 57}}, {57, {2, 1}}}) {
        move_cursor(1, from);
        next_print_zone();
        EXPECT_EQ(cursor_position(), to) << "from " << from;
    }
}

TEST_F(Console, ScrollsAtALineEndOnTheBottomRowButNotAtItsLastCell) {
    for (const int mode : {text_mode, graphics_mode}) {
        set_screen_mode(mode);
        print_at(2, 1, "\xDB");
        print_at(25, 80, "x");
        EXPECT_EQ(screen().row(2), "█");
        // Filling the last cell has not scrolled yet. The line end scrolls by one row, not two,
        // which leaves the x on row 24.
        end_print_line();
        EXPECT_EQ(screen().row(1), "█");
        EXPECT_TRUE(screen().shows(24, 80, "x"));
        EXPECT_EQ(cursor_position(), (Position{25, 1}));
    }
    EXPECT_EQ(screen().pixel(0, 0), Colour::White);
    EXPECT_EQ(screen().pixel(0, 14), Colour::Black);
}

TEST_F(Console, TextCellsHoldTheCharacterAndItsAttribute) {
    // Colour 31 is 15 plus 16 for blinking, and only the low three bits of background 9 fit: 0x80
    // + 0x10 + 0x0F = 0x9F.
    set_colours(31, 9);
    print_at(2, 3, "\x1B");
    // A cell takes two bytes and a row 160, so row 2, column 3 is at 160 + 4 = 164. The last cell
    // is at 3998.
    EXPECT_EQ(read_text_cells(164, 2), "\x1B\x9F");
    set_colours(2);
    EXPECT_EQ(current_attribute(), 0x12);
    write_text_cells(3998, "Z\x71");
    EXPECT_EQ(character_at(25, 80), 'Z');
    EXPECT_EQ(screen().attribute_at(25, 80), 0x71);
}

TEST_F(Console, OnlyAChangeOfModeClearsAndEachPageKeepsItsPicture) {
    set_screen_mode(graphics_mode, 1, 1);
    set_colours(Colour::Yellow, Colour::Black);
    print_at(1, 1, "one");
    set_screen_mode(graphics_mode, 0, 0);
    EXPECT_EQ(screen().row(1), "");
    // The second argument is the page drawn on, the third the page shown. Page 1 comes back with
    // its text because the mode stays the same.
    set_screen_mode(graphics_mode, 0, 1);
    EXPECT_EQ(screen().row(1), "one");
    EXPECT_EQ(current_attribute(), 14);

    set_screen_mode(text_mode);
    set_screen_mode(graphics_mode, 1, 1);
    EXPECT_EQ(screen().row(1), "");
    EXPECT_EQ(current_attribute(), 7);
}

TEST_F(Console, ArgumentsOutOfRangeAreErrorFive) {
    // The text screen has 4000 bytes, so two bytes at 3999 run over its end. The view port can't
    // be reset here because the text mode is on.
    const std::function<void()> actions[] = {
        [] { move_cursor(0, 1); },
        [] { move_cursor(1, 81); },
        [] { set_colours(32, 0); },
        [] { set_colours(7, 16); },
        [] { set_screen_mode(2); },
        [] { set_cursor_shape(0, 15); },
        [] { write_text_cells(3999, "ab"); },
        [] { read_text_cells(-2, 2); },
        [] { reset_view_port(); },
    };
    for (const auto& action : actions)
        EXPECT_EQ(error_number_of(action), 5) << "action " << &action - actions;
    set_cursor_shape(13, 14);
    EXPECT_EQ(screen().frame().cursor.last_line, 13);
}

using Keyboard = MachineTest;

TEST_F(Keyboard, AWaitingKeyStaysUntilItIsPolled) {
    EXPECT_FALSE(poll_key());
    host.type(up + "a");
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(poll_key().value().text(), std::string("\0H", 2));
    EXPECT_EQ(poll_key().value().text(), "a");
    EXPECT_FALSE(key_waiting());
}

TEST_F(Keyboard, TypedLinesAreEditedAndEchoed) {
    // Escape discards the whole entry, and after Left the 3 overwrites the y.
    host.type("wrong" + escape + "12x" + backspace + "y" + left + "3" + enter);
    EXPECT_EQ(read_typed_line("Depth"), "123");
    EXPECT_EQ(screen().row(1), "Depth? 123");

    // Only 255 of the 300 characters are taken, so 200 backspaces leave 55. Up adds just its NUL,
    // which takes a cell and puts the cursor in column 57.
    host.type(std::string(300, 'a') + times(200, backspace) + up + enter);
    EXPECT_EQ(read_typed_line("", false, false), std::string(55, 'a') + '\0');
    EXPECT_EQ(screen().row(3), "");
    EXPECT_EQ(cursor_position(), (Position{2, 57}));

    EXPECT_EQ(first_text_item(" run 1, b"), "run 1");
    EXPECT_EQ(first_text_item("\"run, 1\",b"), "run, 1");
}

}  // namespace
