/*
 * Drives the whole mathematics program through its keyboard and reads the resulting screens. Key
 * strings for menu items and entries are joined into a path, typed into a running program, and the
 * screenshot is checked for text at a row and column, for colours or for pixels. The program keeps
 * running between the calls within a test, so each step starts from the screen the last one left.
 * Many paths therefore end with Escape or an exit choice that brings back a known menu.
 */
#include "calculators/mathcalc/mathcalc.h"
#include "platform/geometry.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;
using platform::Colour;

/// Every menu starts on its last item, from which Down goes to the first.
std::string item(int number) {
    return times(number, down) + enter;
}

std::string entries(std::initializer_list<std::string> texts) {
    std::string keys;
    for (const std::string& text : texts)
        keys += text + enter;
    return keys;
}

// These four choose from the main menu.
const std::string normal = item(1), selections = item(2), triangles = item(3), bases = item(4);
// These choose from the menu that follows a result: leave for the main menu, go back one menu, or
// calculate again.
const std::string main_menu = item(1), sub_menu = item(2), more = item(3);

class Mathcalc : public ProgramTest {
protected:
    // Types the keys on top of what was typed before; nothing is restarted.
    Screenshot after(const std::string& keys) { return program.type(keys).screen(); }

    ProgramRun program{mathcalc::run};
};

TEST_F(Mathcalc, EnterOnTheMainMenuEndsItWithoutClearing) {
    EXPECT_TRUE(program.screen().shows(3, 28, "    MATHEMATICAL CALCULATIONS"));
    // Down and Up return to the last item, so Enter leaves the program. Its final picture stays on
    // the screen, unlike after the exit from a result.
    EXPECT_TRUE(after(down + up + enter).shows(16, 19, "          * RETURN TO SUB-MENU"));
    EXPECT_EQ(program.exit_code(), 0);
}

TEST_F(Mathcalc, EscapeAndTheLastItemsLeadToAFreshMainMenu) {
    // Comparing pixels also proves that the highlight is back on the last item and that nothing of
    // the earlier screens remains.
    const auto fresh = program.screen().frame().page.pixels;
    const std::string ways_back[] = {
        down + escape,
        normal + escape,
        normal + enter,
        normal + item(2) + "10" + enter + escape,
        selections + entries({"5", "2"}) + escape,
        selections + entries({"5", "2"}) + sub_menu,
        triangles + enter,
        triangles + down + escape,
        triangles + item(1) + escape,
        bases + enter,
        bases + item(4) + "1" + escape,
    };
    for (const std::string& keys : ways_back)
        EXPECT_TRUE(after(keys).frame().page.pixels == fresh)
            << &keys - ways_back << program.screen();
}

TEST_F(Mathcalc, MainMenuInTheExitChooserClearsTheScreenAndEnds) {
    const Screenshot last = after(triangles + item(5) + entries({"3", "4", "5"}) + main_menu);
    EXPECT_EQ(program.exit_code(), 0);
    EXPECT_EQ(last.area(1, 1, 25, 80), std::vector(25, std::string(80, ' ')));
}

TEST_F(Mathcalc, PercentileOfALevel) {
    // A level of 12 is one deviation of 2 above the mean of 10, and 15.865 percent lie above it.
    // The level of 8 mirrors this and gives the rest to 100.
    EXPECT_TRUE(after(normal + item(1) + entries({"10", "2", "12"}))
                    .shows(19, 20, "PERCENTILE IS   15.865  %"));
    EXPECT_EQ(program.screen().colour_at(19, 20), Colour::BrightWhite);
    EXPECT_EQ(after(more).row(19), "");
    EXPECT_TRUE(after(entries({"10", "2", "8"})).shows("PERCENTILE IS   84.135"));
    EXPECT_TRUE(after(sub_menu).shows(16, 15, "* RETURN TO SUB-MENU"));
}

TEST_F(Mathcalc, SearchResultsReplaceEachOtherWholly) {
    const auto result = [&](const std::string& given, const std::string& percentile) {
        // The result stays visible after asking for another calculation, and only the next result
        // replaces it. Row 20 is joined on so that remains of a longer message would break the
        // comparison.
        const Screenshot shown = after(entries({given, percentile}) + more);
        return shown.row(19) + shown.row(20);
    };
    const std::string margin(19, ' ');
    after(normal + item(2));
    // 99.9 percent needs a level 3.09 deviations below a mean equal to the deviation, which cannot
    // be above 0. For 3E38 at 80 percent a mean exists, about 1.9E39, but it does not fit a float.
    EXPECT_EQ(result("10", "99.9"), margin + "No mean reaches this percentile");
    EXPECT_EQ(result("3E38", "80"), margin + "THE RESULT IS TOO LARGE");
    EXPECT_EQ(result("10", "50"), margin + "The mean is   10.000");
    after(escape + normal + item(3));
    // Only puts a long number on the screen for the next result to cover.
    result("1E37", "0.1");
    EXPECT_EQ(result("10", "50"), margin + "The percentile level is   10.000");
    // The level is 2.878 deviations up, and with a deviation of 10 that makes 10 * 3.878 = 38.78.
    EXPECT_TRUE(result("10", "0.2").starts_with(margin + "The percentile level is   38.7"));
}

TEST_F(Mathcalc, RefusedEntriesAreAskedAgain) {
    const std::string percentile_range = "Percentile must be less than 100 and greater than 0";
    const std::string hex_format = "check for proper HEX format,0-9 or a-f";
    const struct {
        std::string way, entry, complaint, prompt;
    } cases[] = {
        {normal + item(1), "1E39", "the number is too large", "INPUT SAMPLE MEAN"},
        {normal + item(1) + entries({"10"}), "0", "Deviation must be greater than 0", "DEVIATION"},
        {normal + item(2), "-1", "Level must be greater than 0", "INPUT SAMPLE LEVEL"},
        {normal + item(3), "1E-50", "Mean must be greater than 0", "INPUT SAMPLE MEAN"},
        {normal + item(2) + entries({"10"}), "0.09", percentile_range, "PERCENTILE"},
        {normal + item(3) + entries({"10"}), "99.95", percentile_range, "PERCENTILE"},
        {selections + entries({"5"}), "-1E9999", "the number is too large", "SIZE OF SUBGROUP"},
        {triangles + item(1), "1E39", "the number is too large", "ANGLE 1"},
        {bases + item(1), "102", "check input is binary,i.e. 0 or 1", "Binary number is "},
        {bases + item(2), "1.8", hex_format, "HEX number is "},
        {bases + item(2), "-1", hex_format, "HEX number is "},
        {bases + item(2), "", hex_format, "HEX number is "},
        {bases + item(3), "65000", "Value to be in the range 0 to 65000", "Value to convert"},
        {bases + item(4), std::string(40, '9'), "range -2147483648 to 4294967295 ", "to convert"},
    };
    for (const auto& c : cases) {
        const Screenshot shown = after(c.way + c.entry + enter);
        // The complaint is gone by the time of the screenshot, so it has to be looked up among the
        // texts that were flashed.
        EXPECT_TRUE(program.host.flashed(c.complaint));
        EXPECT_FALSE(shown.shows(c.complaint));
        // The underscore is the cursor; blanks after it show that the refused entry was wiped.
        EXPECT_TRUE(shown.shows(c.prompt + " _    "));
        after(escape);
    }
}

TEST_F(Mathcalc, SelectionsComplainUntilAKeyAndThenAskAgain) {
    EXPECT_TRUE(
        after(selections + entries({"5", "5"})).shows(18, 20, "The subgroup must be smaller than"));
    // The blank only dismisses the complaint. A subgroup as large as the total starts again from
    // the total, whereas one above 130 is asked for alone.
    EXPECT_TRUE(after(" ").shows(10, 20, "TOTAL NUMBER OF OBJECTS _ "));
    EXPECT_TRUE(after(entries({"200", "131"})).shows(18, 20, "subgroup must be less than 130"));
    EXPECT_TRUE(after(" ").shows(12, 20, "SIZE OF SUBGROUP _   "));
    // 130 passes the size check, and the permutations then overflow. After the key both numbers
    // are asked again.
    EXPECT_TRUE(after(entries({"130"})).shows(19, 20, "OVERFLOW CONDITION MORE THAN 10 E37"));
    const Screenshot result = after(" " + entries({"5", "2"}));
    EXPECT_TRUE(result.shows(19, 20, "PERMUTATIONS ARE    20  "));
    EXPECT_TRUE(result.shows(20, 20, "COMBINATIONS ARE   10  "));
    // 43589145600, whose seventh digit would change in 32 bits.
    EXPECT_TRUE(after(more + entries({"14", "12"})).shows("PERMUTATIONS ARE    4.358915E+10 "));
}

TEST_F(Mathcalc, TheTrianglePictureFollowsTheMenu) {
    constexpr platform::Point on_base{560, 231};
    // The picture belongs to the highlighted item, so it changes without Enter. Two steps up from
    // the second case reach the return item, which has none.
    EXPECT_TRUE(after(triangles + down).shows(16, 69, "a1    a2"));
    EXPECT_NE(program.screen().pixel(on_base.x, on_base.y), Colour::Black);
    EXPECT_FALSE(after(down).shows("a2"));
    EXPECT_EQ(after(up + up).pixel(on_base.x, on_base.y), Colour::Black);
}

TEST_F(Mathcalc, TrianglesShowThreeDecimalsAndMoreKeepsTheCase) {
    // The entries are angle, side between, angle. With 90 degrees left for the third angle, the
    // sides are 10 * sin 30 = 5 and 10 * sin 60 = 8.660, and closing zeros are dropped.
    EXPECT_EQ(after(triangles + item(1) + entries({"30", "10", "60"})).area(17, 1, 19, 46),
              (std::vector<std::string>{"SIDE  1  =  5         ANGLE   1 = 30  DEGREES ",
                                        "SIDE  2  =  8.66      ANGLE   2 = 60  DEGREES ",
                                        "SIDE  3  =  10        ANGLE   3 = 90  DEGREES "}));
    // Angles of 100 and 80 leave nothing for the third. The new result also has to clear the old
    // rows of degrees.
    const Screenshot impossible = after(more + entries({"100", "1", "80"}));
    EXPECT_TRUE(impossible.shows(18, 20, "NO SOLUTION"));
    EXPECT_FALSE(impossible.shows("DEGREES"));
    EXPECT_TRUE(after(sub_menu).shows(20, 19, "          * RETURN TO SUB MENU"));
}

TEST_F(Mathcalc, EachTriangleCaseTakesItsPartsInOrder) {
    const struct {
        int item;
        std::string entries, shown;
    } cases[] = {
        {2, entries({"1", "60", "2"}), "SIDE  2  =  2         ANGLE   2 = 90 "},
        {3, entries({"90", "30", "10"}), "SIDE  2  =  5         ANGLE   2 = 30 "},
        {3, entries({"90", "90"}), "NO SOLUTION"},
        {3, entries({"1E-30", "30", "1E30"}), "THE RESULT IS TOO LARGE"},
        {4, entries({"2", "4", "30"}), "ANGLE   2 = 90 "},
        {4, entries({"3", "4", "150"}), "SIDE  2  =  4      NO SOLUTION"},
        {5, entries({"3", "6", "4"}), "ANGLE   2 = 117.28 "},
        {5, entries({"1099511627776", "1E12", "1E12"}), "SIDE  1  =  1099511627776 ANGLE"},
    };
    // The expected texts fix the order of entry. In case 3 the side faces the first angle, so 90,
    // 30 and 10 give 10 * sin 30 = 5. Two angles of 90 already rule out a triangle, so no side is
    // typed. In case 5 the cosine is (9 + 16 - 36) / 24 = -0.458, or 117.28 degrees.
    for (const auto& c : cases) {
        EXPECT_TRUE(after(triangles + item(c.item) + c.entries).shows(c.shown));
        after(escape);
    }
}

TEST_F(Mathcalc, ConversionsRepeatAndBothExitsReturnToTheirMenu) {
    EXPECT_TRUE(after(bases + item(2) + entries({"38D7EA4C67FFF"}))
                    .shows(22, 15, "Equivalent value is  999999999999999 "));
    // The 18 columns cover the fifteen digits of the previous result, which the shorter number
    // must blank out.
    EXPECT_EQ(after(more + entries({"1f"})).text_at(22, 35, 18), " 31               ");
    // Here the main menu exit returns to the conversions menu as well, so the next item still
    // picks a conversion.
    EXPECT_TRUE(after(main_menu + item(1) + entries({"1011"})).shows("Equivalent value is  11 "));
    EXPECT_TRUE(
        after(sub_menu + item(3) + entries({"5"})).shows(22, 15, "The Binary value is  101 "));
    EXPECT_TRUE(after(sub_menu + item(4) + entries({"123456789"}))
                    .shows(22, 15, "The HEX value is     75BCD15 "));
}

}  // namespace
