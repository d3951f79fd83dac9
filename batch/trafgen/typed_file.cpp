/*
 * Takes a network from the keyboard, record by record, into a working file, then renames that file
 * and prints it on request. enter_traffic_file sets the order: header, customer base and records
 * go out as soon as each is accepted, the file is closed, and only then does save_traffic_file_as
 * give it its lasting name. Printing does not use what was typed but reads the saved file back.
 * The questions repeat until their checks pass, so the writers receive accepted values only.
 */
#include "batch/trafgen/typed_file.h"

#include "batch/traffic_file.h"
#include "batch/trafgen/text_entry.h"
#include "kit/frames.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace trafgen {
namespace {

using namespace platform;

constexpr std::string_view working_file = "anyx.dat";
constexpr int first_record_row = 11;
// Rows 11 to 18 hold eight records a page. A complaint about the last one goes on row 19, which
// still leaves row 20 to the question about more input.
constexpr int last_record_row = 18;

void start_page(const kit::Label& title) {
    clear_screen();
    kit::show_framed_title(kit::full_graphics, kit::standard_title_frame, {title});
}

void start_entry_page() {
    start_page({4, 17, " INPUTS TRAFFIC DATA FOR BATCH PROCESSING"});
}

// Zero is refused here, which keeps a typed customer base above 0 as the readers of the file need
// it.
float ask_positive_up_to(float highest, const kit::Field& field, const kit::Message& complaint) {
    return kit::ask_number(
        field, [&](float value) { return kit::require(value > 0 && value <= highest, complaint); });
}

std::string ask_header() {
    kit::print_labels({{12, 10, "Input and identifying string for this data"},
                       {13, 10, "      up to 50 characters in length"},
                       {14, 10, "   Note:This is not the DOS file name"}});
    return ask_text_item({16, 5, "FILE NAME", 32, 1});
}

float ask_customer_base() {
    return ask_positive_up_to(
        100'000'000, {19, 5, "EXISTING CUSTOMER BASE ", 37},
        {21, 1, "          THE BASE MUST BE A POSITIVE NUMBER LESS THAN 100000000", 67});
}

// The name is asked before the traffic, on the same row, because braced initialisers run from left
// to right.
batch::TrafficRecord ask_record(int row) {
    return {
        .name = ask_text_item({row, 5, "BASE NAME ", 32}),
        .traffic = ask_positive_up_to(
            500, {row, 40, "TRAFFIC ", 37},
            {row + 1, 1, "          THE TRAFFIC MUST BE A POSITIVE NUMBER LESS THAN 500", 62}),
    };
}

bool wants_another_record() {
    print_at(20, 10, "Press ENTER for more input,F1 to finish");
    const int key = kit::read_key();
    // As long as the prompt, 39 characters, so nothing of it is left beside the next record.
    print_blanks(20, 10, 39);
    // F1 alone ends the input; any other key, not just Enter, asks for another record.
    return key != keys::function_key(1).code;
}

void enter_records(OutputFile& file) {
    start_entry_page();
    int row = first_record_row;
    // `more` starts as true, so a typed file has at least one record.
    for (bool more = true; more;) {
        batch::write_traffic_record(file, ask_record(row));
        more = wants_another_record();
        // After the record on row 18 the row becomes 19 and a new page starts at row 11. This
        // happens even if that record was the last.
        if (++row > last_record_row) {
            start_entry_page();
            row = first_record_row;
        }
    }
}

void complain_of_saved_name() {
    constexpr int lines_before_beep = 1;
    kit::complain_until_key({{22, 10, "file name already exists", 34},
                             {23, 1, "      Hit any key to enter new name", 52}},
                            lines_before_beep);
}

bool wants_printout(const std::string& saved_name) {
    start_page({4, 27, " DATA SAVED AS.... " + saved_name});
    print_at(15, 15, "DO YOU WANT A PRINTOUT OF THE DATA Yes/No");
    // Either case of Y means yes, and every other key means no.
    return upper_case(static_cast<char>(kit::read_key())) == 'Y';
}

void print_record(int number, const batch::TrafficRecord& record) {
    printer_number(number);
    printer_next_zone();
    printer_text(record.name);
    printer_next_zone();
    printer_number(record.traffic);
    printer_end_line();
}

}  // namespace

void enter_traffic_file() {
    // Opened before the first question, so that each answer can be written at once.
    OutputFile file = open_for_writing(working_file);
    start_entry_page();
    batch::write_header(file, ask_header());
    batch::write_customer_base(file, ask_customer_base());
    enter_records(file);
    // Closed before the renaming, which needs the file complete and no longer in use.
    close_file(file);

    const std::string saved_name = save_traffic_file_as();
    if (wants_printout(saved_name)) print_traffic_file(saved_name);
}

std::string save_traffic_file_as() {
    return kit::ask_text({20, 10, "Save As    ", 40}, [](std::string_view name) {
        // The renaming is itself the check of the name. If it raises an error, the second function
        // complains and gives false, and ask_text asks again; the working file keeps its name
        // until a try succeeds.
        return set_error_point(
            [&] {
                rename_file(working_file, name);
                return true;
            },
            [] {
                complain_of_saved_name();
                return false;
            });
    });
}

void print_traffic_file(const std::string& saved_name) {
    // The question left here by wants_printout has 41 characters, more than the notice that
    // replaces it, so it is blanked first.
    print_blanks(15, 15, 42);
    print_at(15, 15, "Printing out data file now...");

    // Read whole before any printing: saved under the printer file's name, it would never end.
    InputFile file = open_for_reading(saved_name);
    // The heading has to be read first: read_records takes everything from the current place to
    // the end as records.
    const std::string header = batch::read_heading(file).header;
    const batch::BaseTable records = batch::read_records(file);

    printer_end_line();
    printer_end_line();
    printer_text("  TRAFFIC DATA FILED AS  ");
    printer_line(saved_name);
    printer_line(format_picture(R"(\                                                  \)", header));
    printer_line("          BASE STATION       TRAFFIC");
    int number = 0;
    // Records carry no number in the file; they are counted from 1 as they are printed.
    for (const batch::TrafficRecord& record : records)
        print_record(++number, record);
}

}  // namespace trafgen
