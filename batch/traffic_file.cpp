/*
 * Writes and reads traffic files one item at a time through the platform's file calls. A reader
 * must call read_heading before read_records, which goes on from wherever the file stands.
 */
#include "batch/traffic_file.h"

#include "platform/errors.h"

namespace batch {
namespace {

using namespace platform;

TrafficRecord read_record(InputFile& file) {
    require_item_on_line(file);
    std::string name = read_text(file);
    // A name and a comma alone, as a spreadsheet writes an empty cell, is a site without traffic.
    if (!file.after_comma) require_item_on_line(file);
    return {std::move(name), read_single(file)};
}

}  // namespace

bool fits_text_item(std::string_view text) {
    return text.find('"') == std::string_view::npos;
}

void write_header(OutputFile& file, const std::string& header) {
    write_record(file, {header});
}

void write_customer_base(OutputFile& file, float customer_base) {
    write_record(file, {customer_base});
}

void write_traffic_record(OutputFile& file, const TrafficRecord& record) {
    write_record(file, {record.name, record.traffic});
}

TrafficFile read_heading(InputFile& file) {
    // Braced initialisers run from left to right, which makes the header the first item read.
    return {.header = read_text(file), .customer_base = read_single(file)};
}

BaseTable read_records(InputFile& file, std::size_t most) {
    BaseTable records;
    while (!at_end_of_file(file)) {
        // Tested after the end of the file and before the next read: with a limit of 4000, a file
        // of exactly 4000 records passes and the 4001st raises the error unread.
        if (records.size() == most)
            throw RunError(ErrorCode::IndexOutOfRange, file.name + ": Too many base stations");
        records.push_back(read_record(file));
    }
    return records;
}

}  // namespace batch
