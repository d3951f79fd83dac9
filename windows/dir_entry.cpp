/*
 * Turns the raw find record of the directory search into readable fields and joins chosen fields
 * into one line of a listing. read_dta_entry takes the record apart, and format_dir_entry builds
 * its line from that result. Nothing is kept between calls: each reads the record as it stands, so
 * a search must have found an entry beforehand.
 */
#include "windows/dir_entry.h"

#include <algorithm>

#include "platform/picture.h"
#include "platform/text.h"

namespace windows {
namespace {

using namespace platform;

// Goes from the last byte down to the first, so that the first ends up lowest: the bytes 0x34,
// 0x12 give 0x1234.
std::uint32_t little_endian(const FindRecord& record, int offset, int bytes) {
    std::uint32_t value = 0;
    for (int byte = bytes - 1; byte >= 0; --byte)
        value = value << 8 | record[offset + byte];
    return value;
}

// The name ends before the first zero byte, or with the record if there is none.
std::string full_name(const FindRecord& record) {
    const auto start = record.begin() + find_offset::name;
    return {start, std::find(start, record.end(), 0)};
}

// From the top bit down: seven bits of years since 1980, four of month, five of day. 5735 is 11 *
// 512 + 3 * 32 + 7 and gives "03-07-91".
std::string date_of(int packed) {
    const int year = 1980 + (packed >> 9 & 127);
    const int month = packed >> 5 & 15;
    const int day = packed & 31;
    return two_digit_text(month) + '-' + two_digit_text(day) + '-' + two_digit_text(year % 100);
}

// The low five bits are dropped. 18592 is 9 * 2048 + 5 * 32 and gives "09:05a"; hour 0 shows as 12
// with "a", hour 12 as 12 with "p".
std::string time_of(int packed) {
    const int hours = packed >> 11 & 31;
    const int minutes = packed >> 5 & 63;
    const int on_dial = hours % 12 == 0 ? 12 : hours % 12;
    return two_digit_text(on_dial) + ':' + two_digit_text(minutes) + (hours < 12 ? 'a' : 'p');
}

}  // namespace

const FindRecord* get_dta_address() {
    return find_record_address();
}

DirEntryRecord read_dta_entry() {
    const FindRecord& record = *get_dta_address();
    const std::string name = full_name(record);
    // Without a point this is npos, and substr then takes the whole name.
    const std::size_t point = name.find('.');
    return {
        .name = fit_to_width(name.substr(0, point), name_width),
        .extension =
            fit_to_width(point == std::string::npos ? "" : name.substr(point + 1), extension_width),
        .size = little_endian(record, find_offset::size, 4),
        .date = date_of(little_endian(record, find_offset::date, 2)),
        .time = time_of(little_endian(record, find_offset::time, 2)),
        .attribute = record[find_offset::attribute],
    };
}

std::string two_digit_text(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string format_dir_entry(int fields, std::string_view separator) {
    const DirEntryRecord entry = read_dta_entry();
    std::string line;
    const auto add = [&](int field, const std::string& text) {
        if ((fields & field) != 0) line.append(text).append(separator);
    };
    add(entry_field::name, entry.name);
    add(entry_field::extension, entry.extension);
    add(entry_field::size, format_picture("##########", entry.size));
    add(entry_field::date, entry.date);
    add(entry_field::time, entry.time);
    // Cuts after the last character that is neither a blank nor part of the separator. If there is
    // none, npos + 1 is 0 and the line comes out empty.
    return line.substr(0, line.find_last_not_of(' ' + std::string(separator)) + 1);
}

}  // namespace windows
