/*
 * Runs the whole program on a scripted host and checks what a user would see: the screen, the
 * printout, the messages and the exit code. The keys follow the program's own path: the option
 * screen, the form for a group of channels, the search for harmonic products up to the chosen
 * order, the question for the order of the fundamental search, and the offer of a rerun. A key
 * string therefore has to answer each question in turn, or the later keys land in the wrong place.
 * The printout is read back from printer.txt.
 */
#include "intermod/intermod.h"

#include <filesystem>

#include "intermod/printer_ready.h"
#include "tests/support/program_run.h"

namespace {

using namespace test_support;
using platform::Colour;

const std::string f1 = function_key(1);
const std::string f2 = function_key(2);
const std::string f3 = function_key(3);
const std::string f4 = function_key(4);
const std::string f5 = function_key(5);
const std::string f10 = function_key(10);

/// Types over the form's values and ends the form.
std::string group(const std::string& first, const std::string& spacing, const std::string& count,
                  const std::string& tx_rx, const std::string& associated = "y") {
    // The last field is left by F10 and not by Enter, which would only move on within the form.
    // What follows the form, such as i for another group or p to process, is up to the caller.
    return first + enter + spacing + enter + count + enter + tx_rx + enter + associated + f10;
}

std::string order(int number) {
    return f2 + std::to_string(number) + enter;
}

using Intermod = ProgramTest;

TEST_F(Intermod, OptionScreenShowsWhatTheFunctionKeysSet) {
    ProgramRun program(intermod::run);
    EXPECT_TRUE(program.screen().shows(10, 18, " For a default bandwith of    30.00 KhZ"));
    EXPECT_TRUE(program.screen().shows(11, 18, " Default to   7 th order calculations"));

    program.type(f1);
    EXPECT_TRUE(program.screen().shows(10, 10, "Band Width for intermod study in KHZ? "));
    EXPECT_FALSE(program.screen().shows("INTERMODULATION"));

    program.type("12.5" + enter + f2 + "6.5" + enter + f3 + f4);
    EXPECT_TRUE(program.screen().shows(3, 24, "INTERMODULATION CALCULATIONS"));
    EXPECT_EQ(program.screen().pixel(20, 20), Colour::Blue);
    EXPECT_EQ(program.screen().pixel(125, 120), Colour::Cyan);
    for (const char* text :
         {"   12.50 KhZ", "to   6 th", "Only Odd", "Direct results", "Odd & Even"})
        EXPECT_TRUE(program.screen().shows(text));
    // The help line names what the next press will do and not the present state, so it offers the
    // screen only while the printer is on.
    EXPECT_TRUE(program.screen().shows(18, 26, "F4 for output to screen only       "));

    // A second press of F3 and F4 switches both options back.
    program.type(f3 + f4);
    EXPECT_TRUE(program.screen().shows(19, 26, "F3 to do Odd Order intermod study only  "));
    EXPECT_TRUE(program.screen().shows(13, 18, " Results to Screen only        "));
    EXPECT_EQ(program.type(escape).exit_code(), 0);
}

TEST_F(Intermod, TheSettingsFileChoosesTheModeAndMustExist) {
    // The file must be written before the program starts, since it decides between graphics and
    // text mode.
    write_file("Col$", "0,0");
    {
        // The inner block ends this run before the file is removed for the next one.
        ProgramRun program(intermod::run);
        EXPECT_FALSE(program.screen().is_graphics());
        EXPECT_TRUE(program.screen().shows(3, 24, "INTERMODULATION CALCULATIONS"));
        EXPECT_TRUE(program.type(enter).screen().shows(3, 25, "DATA INPUT FOR INTERMOD STUDY"));
        EXPECT_FALSE(program.screen().shows("bandwith"));
        EXPECT_EQ(program.type(f10 + "e").exit_code(), 0);
    }
    std::filesystem::remove("Col$");
    EXPECT_EQ(ProgramRun(intermod::run).exit_code(), 1);
}

TEST_F(Intermod, SettingsThatDoNotFitAreAskedAgain) {
    ProgramRun program(intermod::run);
    // 1E39 is beyond a 32-bit float and 32767.5 just beyond a signed 16-bit integer. Each is
    // refused and the same question is asked again, so the 5 and the 9 are the second answers.
    program.type(f1 + "1E39" + enter + "5" + enter + f2 + "32767.5" + enter + "9" + enter);
    EXPECT_TRUE(program.host.flashed("the number is too large"));
    EXPECT_TRUE(program.screen().shows("    5.00 KhZ"));
    EXPECT_TRUE(program.screen().shows("to   9 th"));
}

TEST_F(Intermod, RefusedGroupsLeaveTheEarlierOnesAndTheForm) {
    ProgramRun program(intermod::run);
    // The count of 1.6 is rounded to 2, so the plan already holds 450 and 451 when the refusals
    // begin.
    program.type(order(1) + enter + group("450", "1", "1.6", "10") + "i");
    // With those two channels, 999 more would make 1001, one above the limit. Esc lets a group
    // with zeros through, but the limit still applies to it. The rows without a final key are
    // refused as soon as the form ends, before the choice of i or p. In the last two rows each
    // number fits a float by itself, but the sum of 4E38 does not.
    const std::pair<std::string, const char*> cases[] = {
        {group("460", "1", "2", "0", "n") + "p", "DATA INCOMPLETE"},
        {group("460", "1", "999", "10") + "p", "TOO MANY CHANNELS"},
        {group("460", "1", "999", "0") + escape, "TOO MANY CHANNELS"},
        {group("460", "1", "40000", "10"), "NUMBER TOO LARGE"},
        {group("460", "1E39", "2", "10"), "NUMBER TOO LARGE"},
        {group("3E38", "1E38", "2", "10") + "p", "FREQUENCY TOO LARGE"},
        {group("3E38", "1", "2", "1E38") + "p", "FREQUENCY TOO LARGE"},
    };
    for (const auto& [keys, complaint] : cases) {
        program.type(keys);
        EXPECT_TRUE(program.host.flashed(10, 10, complaint));
        EXPECT_TRUE(program.screen().shows(24, 40, "PRESS F10 WHEN INPUT COMPLETED"));
    }
    // The refused values stay in the form, here those of the last row.
    EXPECT_TRUE(program.screen().shows(5, 20, "  First frequency in group:    3E38"));

    // Esc accepts the 470 group in spite of its zeros and brings the form back without an i. The
    // count of -1 then adds no channel, so the list goes from 470 straight to the time estimate. A
    // transmitter without a receiver is listed with 0.
    program.type(group("470", "0", "1", "0", "N") + escape + group("1", "1", "-1", "1") + "p");
    EXPECT_EQ(program.screen().area(1, 1, 5, 22), (std::vector<std::string>{
                                                      "TX Freq        RX Freq",
                                                      " 450           460    ",
                                                      " 451           461    ",
                                                      " 470           0      ",
                                                      "estimated time to proc",
                                                  }));
}

TEST_F(Intermod, AStudyGoesToScreenAndPrinter) {
    ProgramRun program(intermod::run);
    // With the printer on, a title is asked for after each group. The transmitters are 450, 451
    // and 453. The first group has no receivers because of its n, so the only one is 453 - 1 =
    // 452.
    program.type(order(3) + f4 + f5 + enter + group("450", "1", "2", "3", "n") + "i" + "North" +
                 enter + group("453", "1", "1", "-1") + "p" + "South" + enter);
    // The one harmonic hit is 2 * 451 - 450 = 452.
    EXPECT_TRUE(program.screen().shows("  451.0000,  450.000,RX  452.000 FREQ  452.000"));
    EXPECT_TRUE(program.screen().shows("Total HARMONIC intermod products found 1"));

    // The fundamental hit of order 3 is 450 - 451 + 453 = 452. Order 4 needs four different
    // transmitters and there are three, so it finds nothing.
    program.type("4" + enter);
    for (const char* line : {"Fundamental products of order   3 total number      1",
                             "Fundamental products of order   4 total number      0",
                             "Total number of calculations=   40 ",  // 9 * (1.5 + 3)
                             "Total harmonic products found ........... 1 ",
                             "Total fundamental intermod products found 1 "})
        EXPECT_TRUE(program.screen().shows(line));

    EXPECT_EQ(program.type("N" + enter).exit_code(), 0);
    // The harmonic search prints a line for an order without products, whereas the fundamental
    // search leaves its heading for order 4 bare. The terms of a fundamental product are printed
    // with their signs, so -451 is the one subtracted.
    EXPECT_EQ(printed_lines(), (std::vector<std::string>{
                                   "",
                                   "          North                          ",
                                   "",
                                   "",
                                   "          South                          ",
                                   "",
                                   "",
                                   "",
                                   "INTERMOD PRODUCTS OF ORDER     2",
                                   "Product  1  Product  1      RX Freq   Intermod Freq",
                                   "NO PRODUCTS OF THIS ORDER",
                                   "",
                                   "",
                                   "INTERMOD PRODUCTS OF ORDER     3",
                                   "Product  2  Product  1      RX Freq   Intermod Freq",
                                   " 451.0000,  450.0000,RX  452.0000,FREQ  452.0000",
                                   "Intermod of order  3 ",
                                   "",
                                   "INTERFERENCE FREQUENCY     452.000",
                                   " 450 ",
                                   "-451 ",
                                   " 453 ",
                                   "Intermod of order  4 ",
                               }));
}

TEST_F(Intermod, OddOnlyPassesOverTheEvenOrdersOfBothSearches) {
    ProgramRun program(intermod::run);
    program.type(order(4) + f3 + enter + group("450", "1", "1", "45") + "p");
    // The block of order 3 comes first and the total follows it directly, so orders 2 and 4 took
    // no lines.
    EXPECT_TRUE(program.screen().shows(5, 1, " INTERMOD PRODUCTS OF ORDER     3"));
    EXPECT_TRUE(program.screen().shows(10, 1, "Total HARMONIC"));

    program.type("6" + enter);
    EXPECT_TRUE(program.screen().shows("Looking at intermod order   5"));
    for (const char* text : {"order   4", "order   6", "number of calculations"})
        EXPECT_FALSE(program.screen().shows(text));
    // F4 was not pressed, so nothing may be written for the printer.
    EXPECT_FALSE(std::filesystem::exists("printer.txt"));
}

TEST_F(Intermod, ARerunKeepsSettingsAndFormButNoChannels) {
    ProgramRun program(intermod::run);
    // Answering 0 skips the fundamental search.
    program.type(order(1) + enter + group("450", "1", "2", "10") + "p" + "0" + enter);
    EXPECT_FALSE(program.screen().shows("END OF PROCESSING"));

    EXPECT_TRUE(program.type(enter).screen().shows("to   1 th"));
    // Up from the first field wraps round to the last one, where n replaces the y. The other
    // values are still those of the first run, but its channels are gone, or 450 and 451 would be
    // listed twice.
    program.type(enter + up + "n" + f10 + "p");
    EXPECT_EQ(program.screen().area(2, 1, 4, 18),
              (std::vector<std::string>{" 450           0  ", " 451           0  ",
                                        "estimated time to "}));
}

TEST_F(Intermod, TotalsPassSixteenBits) {
    // With so wide a band every product hits all 33 receivers.
    ProgramRun program(intermod::run);
    // Order 2 has one product for each ordered pair of transmitters: 33 * 32 * 33 receivers =
    // 34848, which is above 32767.
    program.type(order(2) + f1 + "1E7" + enter + enter + group("450", "1", "33", "10") + "p");
    EXPECT_TRUE(program.screen().shows("Total HARMONIC intermod products found 34848 "));

    // 16 receivers for the 560 * 6 products of the triples. The timed pairs hit too, unlisted.
    program.type("0" + enter + enter + enter + group("450", "1", "16", "10") + "p" + "3" + enter);
    EXPECT_TRUE(program.screen().shows("order   3 total number  53760"));
    EXPECT_TRUE(program.screen().shows("Total fundamental intermod products found 53760 "));
    EXPECT_TRUE(program.screen().shows("products found ........... 3840 "));  // 16 * 15 * 16
}

TEST_F(Intermod, AStudyTakesAThousandChannelsAndProductsThatOverflow) {
    ProgramRun program(intermod::run);
    // The highest transmitter is near 3E38 and still fits a float, while its multiples do not. The
    // order of 1001 brings up the caution, and n declines it.
    program.type(enter + group("2E38", "1E35", "1000", "1") + "p" + "1001" + enter + "n" + enter);
    EXPECT_TRUE(program.screen().shows("Caution this will take %1838"));
    EXPECT_TRUE(program.screen().shows("rerun (y/n) ...alternate ENTER to continue ? "));
}

/// Presses the break key once the program has looked for it very often while the printout ended
/// with the heading, which only the search under that heading does.
class ImpatientHost : public ScriptedHost {
public:
    explicit ImpatientHost(const std::string& heading) : ending_(heading + "\r\n") {}

    bool break_requested() const override {
        // The counter moves only while the printout ends with the heading, because && stops at the
        // first false part. Checks made on earlier screens do not count, and the break comes at
        // the eleventh check under the heading. The counter is mutable because the overridden
        // method is const.
        return ScriptedHost::break_requested() ||
               (read_file("printer.txt").ends_with(ending_) && ++checks_ > 10);
    }

private:
    std::string ending_;
    mutable int checks_ = 0;
};

TEST_F(Intermod, TheBreakEndsAFruitlessSearchAndKeepsThePrintout) {
    // Every product is a whole number, and the receivers lie between those.
    const std::string fruitless = f4 + enter + group("1", "1", "1000", ".5") + "p" + enter;
    // The order of 1 in the second row leaves the harmonic search without work, so the break falls
    // into the fundamental one.
    const std::pair<std::string, std::string> cases[] = {
        {order(2) + fruitless, "Product  1  Product  1      RX Freq   Intermod Freq"},
        {order(1) + fruitless + "40" + enter + enter, "Intermod of order  3 "},
    };
    for (const auto& [keys, heading] : cases) {
        write_file("printer.txt", "");
        // ProgramRun is not used because the test needs a host of its own. All keys are queued
        // beforehand; after them only the break can end the search.
        ImpatientHost host(heading);
        host.type(keys);
        EXPECT_EQ(platform::run_program_on(host, intermod::run).exit_code, 0);
        EXPECT_EQ(printed_lines().back(), heading);
    }
}

TEST_F(Intermod, EscAtAPrinterThatIsNotReadyLeadsBackToTheOptions) {
    // A directory of that name cannot be opened as a file, so the printout fails as with a printer
    // that is not ready.
    std::filesystem::create_directory("printer.txt");
    ProgramRun program(intermod::run);
    program.type(f4 + enter + group("450", "1", "2", "10") + "p" + "Run" + enter);
    EXPECT_TRUE(program.screen().shows(2, 1, "Check Printer"));

    program.type(escape);
    EXPECT_EQ(program.host.tones.size(), 2);
    EXPECT_TRUE(program.screen().shows("Press ENTER to Continue"));
    EXPECT_FALSE(program.screen().shows("INTERMODULATION"));
}

TEST(PrinterReady, OnlyWhenIdleAndSelected) {
    // The accepted value has bits 7 and 4 set. 0xD0 has both as well but one more, and is refused,
    // so testing for the two bits alone would not do.
    EXPECT_TRUE(intermod::is_ready_status(0x90));
    for (const std::uint8_t status : {0xD0, 0x10, 0x30, 0x09})
        EXPECT_FALSE(intermod::is_ready_status(status));
}

}  // namespace
