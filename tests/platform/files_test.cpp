/*
 * Tests files, printer and directory search against real files in the working directory of the
 * fixture. Programs see records of items, names in code page 437 that ignore case, and numbered
 * errors, while the disk holds UTF-8 names, links, owners and permissions; the tests prepare one
 * side and look at the other. The printer is the file printer.txt. Directory searches keep their
 * position between calls, so a first search has to come before the next ones.
 */
#include "platform/files.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/directory.h"
#include "platform/host/charset.h"
#include "platform/host/signals.h"
#include "platform/printer.h"
#include "tests/support/machine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace test_support;
using Texts = std::vector<std::string>;

using Files = MachineTest;

TEST_F(Files, RecordsAreWrittenInTheItemFormAndReadBack) {
    OutputFile out = open_for_writing("a.dat");
    // Texts are quoted so that a comma inside them doesn't end the item. Singles are written with
    // the 15 digits of a double, hence 12.3000001907349, and still read back as the same single.
    write_record(out, {std::string("Base, 1"), 12.3f});
    write_record(out, {std::string(), -2.5f, 0.0001234f, 5});
    // Read before the file is closed, so a record has to reach the disk when it is written.
    EXPECT_EQ(read_file("a.dat"),
              "\"Base, 1\",12.3000001907349\r\n\"\",-2.5,1.23399993753992E-4,5\r\n");
    close_file(out);
    EXPECT_EQ(error_number_of([&] { write_record(out, {1}); }), 52);

    InputFile in = open_for_reading("a.dat");
    EXPECT_EQ(read_text(in), "Base, 1");
    EXPECT_EQ(read_single(in), 12.3f);
    EXPECT_EQ(read_text(in), "");
    // The item is -2.5, and the half gives -2, not -3.
    EXPECT_EQ(read_int16(in), -2);
    EXPECT_EQ(read_single(in), 0.0001234f);
    EXPECT_EQ(read_number(in), 5);
    EXPECT_TRUE(at_end_of_file(in));
    EXPECT_EQ(error_number_of([&] { read_number(in); }), 62);
}

TEST_F(Files, ItemsMayBeSpreadOverLinesInAnyWay) {
    // Comma, blank, CR, LF and CRLF each separate numbers. Letters after the digits are dropped
    // with their item, and byte 0x1A ends the file even when more follows.
    for (const char* content :
         {"9,1", "9\r\n1\r\n", "9\n1\n", "9\r1", " 9 , 1 \t\n", "9 1x\r\n\x1Arest"}) {
        write_file("a", content);
        InputFile in = open_for_reading("a");
        EXPECT_EQ(read_number(in), 9) << content;
        EXPECT_EQ(read_number(in), 1) << content;
        EXPECT_TRUE(at_end_of_file(in)) << content;
    }

    // An unquoted text loses its leading blanks and its tab but keeps the blank before the comma.
    // Quotes keep line breaks, an empty line is an empty item, and an open quote runs to the end
    // of the file.
    write_file("a", "  NO\t 1 ,\"two\r\nlines\" \n\n\"open");
    InputFile in = open_for_reading("a");
    for (const char* text : {"NO 1 ", "two\r\nlines", "", "open"})
        EXPECT_EQ(read_text(in), text);
}

TEST_F(Files, NamesAreExactFirstAndThenIgnoreCase) {
    write_file("Col$", "1");
    write_file("data", "2");
    // Stands beside "data", so the exact name must win here; the file system has to tell the two
    // apart.
    write_file("DATA", "3");
    write_file("Sub/Northern sites.data", "4");
    // A trailing point is dropped. The last name is a short form: six letters, ~1 and three
    // letters of the extension, with a backslash between the directories.
    for (const auto& [name, number] :
         {std::pair{"col$", 1}, {"data.", 2}, {"DATA", 3}, {"sub\\northe~1.dat", 4}}) {
        InputFile in = open_for_reading(name);
        EXPECT_EQ(read_number(in), number) << name;
    }
}

TEST_F(Files, TwoNamesAreOneFileOnlyWhenTheyDifferInCaseAlone) {
    const struct {
        const char *stored, *typed;  // in UTF-8 and in code page 437
        bool same;
    } cases[] = {
        {"MÜNCHEN", "m\x81nchen", true}, {"CRÈME", "cr\x8Ame", true}, {"Σ", "\xE5", true},
        {"våst", "v\x84st", false},      {"×", "\xF6", false},  // ÷ stands where a small × would
        {"\xE4", "\x84", false},                                // ä in Latin-1
        {"\xE0\x83\xA4", "\x84", false},  // ä in more bytes than UTF-8 allows
        {"a\xC3", "a", false},
    };
    // Replacing by the typed name changes the stored file only if both names mean the same file.
    // Otherwise a second file appears under the typed name, which is why both are removed.
    for (const auto& c : cases) {
        write_file(c.stored, "old");
        replace_file(c.typed, [](OutputFile& out) { write_bytes(out, "new"); });
        EXPECT_EQ(read_file(c.stored), c.same ? "new" : "old") << c.stored;
        fs::remove(c.stored);
        fs::remove(host::to_utf8(c.typed));
    }
}

TEST_F(Files, OnlyAWholeByteOrderMarkAtTheStartIsSkipped) {
    const std::string mark = "\xEF\xBB\xBF";
    // A mark left in place would keep the quote from being the first character, and the text would
    // then end at the comma.
    const std::pair<std::string, std::string> cases[] = {
        {mark + "\"A, B\"", "A, B"}, {"\xEF\xBBx", "\xEF\xBBx"}, {"x" + mark, "x" + mark}};
    for (const auto& [content, text] : cases) {
        write_file("a", content);
        InputFile in = open_for_reading("a");
        EXPECT_EQ(read_text(in), text);
    }
}

TEST_F(Files, FailuresHaveTheirNumbers) {
    // 1E39 is a valid number but exceeds the largest single, about 3.4E38, so reading it is an
    // overflow, error 6.
    write_file("old", "1E39");
    write_file("taken", "kept");
    const std::pair<std::function<void()>, int> cases[] = {
        {[] { open_for_reading("none"); }, 53},
        {[] { open_for_writing("nowhere/a"); }, 76},
        {[] { open_for_writing(""); }, 64},
        {[] { open_for_writing("\r"); }, 64},
        {[] { rename_file("none", "new"); }, 53},
        {[] { rename_file("old", "TAKEN"); }, 58},
        {[] { replace_file(".", [](OutputFile&) {}); }, 64},
        {[] {
             InputFile in = open_for_reading("old");
             read_single(in);
         },
         6},
        {[] {
             // This Linux device can be opened, but writing to it fails as on a full disk.
             OutputFile out = open_for_writing("/dev/full");
             write_record(out, {1});
         },
         57},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_number_of(c.first), c.second) << "case " << &c - cases;
    EXPECT_EQ(read_file("taken"), "kept");
    // Also shows that the refused rename to TAKEN left the old file where it was.
    rename_file("old", "new");
    EXPECT_EQ(read_file("new"), "1E39");
}

TEST_F(Files, AFileIsReplacedWholeOrNotAtAll) {
    write_file("Real", "old");
    constexpr auto shared_with_group = fs::perms{0660};
    fs::permissions("Real", shared_with_group);
    fs::create_symlink("Real", "Link");
    const auto write_new = [](OutputFile& out) { write_record(out, {123456789}); };
    {
        // Passing the size limit raises SIGXFSZ, which would end the process. Ignored, it lets the
        // write fail with an ordinary error, so this must come before the limit is set.
        const host::SignalScope survive({SIGXFSZ}, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered, as a process without privileges couldn't raise the hard
        // one again. Four bytes are too few for the 11 of the new record.
        const rlimit four_bytes{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &four_bytes);
        const int error = error_number_of([&] { replace_file("link", write_new); });
        // Lifted before anything is asserted, since the limit holds for every file the process
        // writes, its own output included.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(error, 57);
    }
    EXPECT_EQ(read_file("Real"), "old");

    // The name finds Link despite its case, and the new content goes to the file behind it. Real
    // and Link must then be the only two entries.
    replace_file("link", write_new);
    EXPECT_EQ(read_file("Real"), "123456789\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 2) << "a draft was left behind";
    EXPECT_EQ(fs::status("Real").permissions(), shared_with_group);
}

TEST_F(Files, AReplacedFileKeepsItsGroupAndWherePossibleItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can act as several users";
    constexpr uid_t owner = 1201;
    constexpr uid_t colleague = 1202;
    constexpr gid_t team = 1300;
    write_file("shared", "");
    // The colleague must be able to create and rename files in this directory.
    fs::permissions(".", fs::perms::all);
    fs::permissions("shared", fs::perms{0660});
    ASSERT_EQ(::chown("shared", owner, team), 0);

    const auto holders_after_a_run_by = [&](uid_t user) {
        const auto run = [&] {
            // The groups come first because setgroups needs the privileges that setuid gives up.
            if (::setgroups(1, &team) != 0 || ::setuid(user) != 0) std::_Exit(1);
            replace_file("shared", [](OutputFile&) {});
            std::_Exit(0);
        };
        // The exit test runs in a child process, so the change of user doesn't touch the test
        // itself.
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        struct stat status {};
        ::stat("shared", &status);
        return std::pair(status.st_uid, status.st_gid);
    };
    EXPECT_EQ(holders_after_a_run_by(0), std::pair(owner, team));
    // An ordinary user can't give a file away, so the colleague becomes the owner. The group can
    // be kept because the colleague is a member of it.
    EXPECT_EQ(holders_after_a_run_by(colleague), std::pair(colleague, team));
}

using Printer = MachineTest;

TEST_F(Printer, AppendsLinesOfEightyColumns) {
    write_file("printer.txt", "earlier\r\n");
    // The number takes three cells with its blanks, and the next zone starts in column 15.
    printer_number(1);
    printer_next_zone();
    printer_formatted("#.#", 2);
    printer_line("\x1B");
    printer_line(std::string(80, '='));
    printer_line(std::string(81, '-'));
    // 60 and 21 make 81, one more than the line holds, so the second text moves to a new line
    // whole. A line of exactly 80 adds no empty line.
    printer_text(std::string(60, 'a'));
    printer_line(std::string(21, 'b'));
    EXPECT_EQ(printed_lines(),
              (Texts{"earlier", " 1            2.0←", std::string(80, '='), std::string(80, '-'),
                     "-", std::string(60, 'a'), std::string(21, 'b')}));
}

TEST_F(Printer, IsReadyOnlyWhenItsFileCanBeWritten) {
    EXPECT_EQ(printer_status(1), 0x90);
    EXPECT_NE(printer_status(2), 0x90);
    // A directory of that name can't be opened for writing, not even by root.
    fs::create_directory("printer.txt");
    EXPECT_NE(printer_status(1), 0x90);
    EXPECT_NE(error_number_of(printer_end_line), 0);
}

using Directory = MachineTest;

TEST_F(Directory, FindsEitherFormOfANameIgnoringCase) {
    // There is no search to continue yet.
    EXPECT_EQ(error_number_of(find_next_entry), 5);
    for (const char* name : {"a.trf", "AB.TRF", "DATA", "NORTHE~1.DAT", "northern.data",
                             "northern hills.dat", ".hidden", "sub/in.trf", "bär.txt"})
        write_file(name, "");
    // Names that don't fit eight and three characters get a short form, numbered past a real
    // NORTHE~1.DAT. Those forms are matched as well as the long names, so *.dat also finds
    // northern.data. The mask adds directories or hidden entries to the plain files, but a volume
    // label alone finds nothing. Each byte of the UTF-8 ä becomes an underscore, though ? matches
    // it as one character.
    const struct {
        const char* pattern;
        int mask;
        Texts names;
    } cases[] = {
        {"*.trf", 0, {"AB.TRF", "a.trf"}},
        {"?.*", 0, {"a.trf"}},
        {"*", 0, {"DATA"}},
        {"*", entry_attribute::directory, {"DATA", "sub"}},
        {"*.*", entry_attribute::volume_label, {}},
        {"*.dat", 0, {"NORTHE~1.DAT", "NORTHE~2.DAT", "NORTHE~3.DAT"}},
        {"northern.data", 0, {"NORTHE~3.DAT"}},
        {"b?r.txt", 0, {"B__R~1.TXT"}},
        {"B\x8E*.*", 0, {"B__R~1.TXT"}},  // Ä
        {"b\x86r.txt", 0, {}},            // å
        {"hid*", 0, {}},
        {"hid*", entry_attribute::hidden, {"HIDDEN~1"}},
        {"SUB\\", 0, {"in.trf"}},
        {"A:", 0, {}},
        {"\r/*.*", 0, {}},
    };
    for (const auto& c : cases) {
        Texts names;
        for (auto name = find_first_entry(c.pattern, c.mask); !name.empty();
             name = find_next_entry())
            names.push_back(name);
        EXPECT_EQ(names, c.names) << c.pattern;
    }
}

TEST_F(Directory, TheFindRecordHoldsTimeDateAndSize) {
    // Times are packed as in DOS, low byte first: 9:05:10 is 9*2048 + 5*32 + 10/2 = 0x48A5, and 7
    // March 1991 is 11*512 + 3*32 + 7 = 0x1667. The size 0x1234 takes four bytes.
    write_file("READ.ME", std::string(0x1234, 'x'));
    std::tm changed{.tm_sec = 10,
                    .tm_min = 5,
                    .tm_hour = 9,
                    .tm_mday = 7,
                    .tm_mon = 2,
                    .tm_year = 91,
                    .tm_isdst = -1};
    fs::last_write_time("READ.ME",
                        std::chrono::file_clock::from_sys(
                            std::chrono::system_clock::from_time_t(std::mktime(&changed))));

    find_first_entry("*.*", 0);
    const FindRecord& record = *find_record_address();
    // The length is given because the expected bytes contain NULs.
    EXPECT_EQ(std::string(record.begin() + 21, record.begin() + 38),
              std::string("\x20\xA5\x48\x67\x16\x34\x12\0\0READ.ME\0", 17));
}

}  // namespace
