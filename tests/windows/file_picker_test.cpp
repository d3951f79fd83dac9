/*
 * Checks the file picker from the text of one directory entry to the name that comes back.
 * write_dated_file makes files of known size and date, and pick opens the picker in a standard
 * window with its keys already typed. The tests look at the list while it waits, at the window as
 * resized for its entries, and at whether the returned name opens the right file. An empty name
 * means that nothing was picked.
 */
#include "windows/file_picker.h"

#include <utime.h>

#include <ctime>

#include "platform/files.h"
#include "tests/support/machine_test.h"

namespace {

using namespace platform;
using namespace test_support;
using namespace windows;

void write_dated_file(const std::string& name, int size, int year, int hour, int minute) {
    write_file(name, std::string(size, 'x'));
    // Every file is dated 7 March, as tm_mon counts from 0. Local time with tm_isdst at -1 leaves
    // summer time to mktime, so the hour shown is the hour given in any time zone.
    std::tm local{.tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = 7,
                  .tm_mon = 2,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    const std::time_t moment = std::mktime(&local);
    const utimbuf times{moment, moment};
    ASSERT_EQ(::utime(name.c_str(), &times), 0);
}

class FilePicker : public MachineTest {
protected:
    PickedFile pick(std::string_view pattern, const std::string& keys,
                    int fields = entry_field::all) {
        const WindowRecord window{5,
                                  5,
                                  20,
                                  fit_to_items,
                                  single_frame,
                                  TitlePosition::TopCentre,
                                  false,
                                  ShadowStyle::LowerRight,
                                  0x07,
                                  0x17,
                                  0x1F,
                                  0x1E};
        // The keys go in first, because pick_file returns only when the picking is over.
        host.type(keys);
        return pick_file(window, "Files", true, pattern, 0, fields, "\xB3", 0x71);
    }
};

TEST_F(FilePicker, EntryLinesHoldTheChosenFields) {
    using namespace entry_field;
    // Hours 0 and 12 both show as 12, with a and p telling them apart, and 13 becomes 01. Years
    // keep two digits. The separator stands only between chosen fields, so one field has none and
    // no fields give an empty text.
    const struct {
        const char* file;
        int bytes, year, hour, minute, fields;
        const char* line;
    } cases[] = {
        {"READ.ME", 1234, 1991, 0, 5, all, "READ    |ME |      1234|03-07-91|12:05a"},
        {"DATA", 0, 2005, 9, 5, all, "DATA    |   |         0|03-07-05|09:05a"},
        {"ABCDEFGH.IJK", 70000, 2000, 12, 30, all, "ABCDEFGH|IJK|     70000|03-07-00|12:30p"},
        {"A.B", 1, 2005, 13, 0, extension | entry_field::time, "B  |01:00p"},
        {"A.B", 1, 2005, 13, 0, name, "A"},
        {"A.B", 1, 2005, 13, 0, 0, ""},
    };
    for (const auto& c : cases) {
        write_dated_file(c.file, c.bytes, c.year, c.hour, c.minute);
        // format_dir_entry is given no file: it describes the entry found last, so this call must
        // come just before it.
        find_first_entry(c.file, 0);
        EXPECT_EQ(format_dir_entry(c.fields, "|"), c.line);
    }
    // Still the entry of the last case.
    EXPECT_EQ(read_dta_entry().attribute, entry_attribute::archive);
}

TEST_F(FilePicker, ShowsTheMatchesSortedInAWindowOfTheirSize) {
    // The padded names decide the order: the blank after A sorts before the hyphen, though A-1.TRF
    // would come before A.TRF as plain file names.
    write_dated_file("A.TRF", 12, 1991, 9, 5);
    write_dated_file("A-1.TRF", 345, 1991, 23, 59);
    write_file("OTHER.DAT", "");
    // Runs while the picker waits for a key, the one time the list is on the screen, and then
    // types the keys that end it.
    host.on_idle = [&] {
        EXPECT_EQ(screen().area(5, 5, 8, 47), (std::vector<std::string>{
                                                  "┌───────────────── Files ─────────────────┐",
                                                  "│ A       │TRF│        12│03-07-91│09:05a █",
                                                  "│ A-1     │TRF│       345│03-07-91│11:59p ▒",
                                                  "└─────────────────────────────────────────┘",
                                              }));
        host.type(down + enter);
    };
    const PickedFile picked = pick("*.trf", "");
    EXPECT_EQ(picked.name, "A-1.TRF");
    // Two entries and two frame lines need rows 5 to 8, so the bottom moves up from 20.
    EXPECT_EQ(picked.window.bottom, 8);
}

TEST_F(FilePicker, TheNameOpensTheFileThatWasPicked) {
    std::filesystem::create_directory("north");
    // A name without an extension keeps its dot, and a long name comes back in its short form,
    // which open_for_reading must resolve to the same file.
    const struct {
        std::string file, name;
    } cases[] = {
        {"DATA", "DATA."}, {"READ.ME", "READ.ME"}, {"x long name.traffic", "XLONGN~1.TRA"}};
    for (const auto& c : cases) {
        // Each file holds its own name in quotes, so the text read back tells which file was
        // opened.
        write_file("north/" + c.file, '"' + c.file + '"');
        // The first letter moves to the file among those of the earlier cases. The name must come
        // out the same when size, date and time are not listed.
        for (const int fields : {entry_field::all, entry_field::name | entry_field::extension})
            EXPECT_EQ(pick("north/*.*", c.file[0] + enter, fields).name, c.name);
        InputFile opened = open_for_reading("north/" + c.name);
        EXPECT_EQ(read_text(opened), c.file);
    }
}

TEST_F(FilePicker, NoMatchAndEscapeGiveNoName) {
    write_file("A.TRF", "");
    for (const char* pattern : {"*.dat", "nowhere/*.*", "\r", ""})
        EXPECT_EQ(pick(pattern, "").name, "");
    // Only here is there a list to leave; the patterns above come back without any key.
    EXPECT_EQ(pick("*.trf", escape).name, "");
}

TEST_F(FilePicker, ListsNoMoreThan2000Entries) {
    // Makes 2005 files. Numbers of four digits sort alike as text and as numbers, so the 2000th
    // entry is 3000.TRF.
    for (int number = 1001; number <= 3005; ++number)
        write_file(std::to_string(number) + ".TRF", "");
    const PickedFile picked = pick("*.*", keys::end.text() + enter);
    EXPECT_EQ(picked.name, "3000.TRF");
    // A long list leaves the window at the height asked for and scrolls inside it.
    EXPECT_EQ(picked.window.bottom, 20);
}

}  // namespace
