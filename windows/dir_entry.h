#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/directory.h"

/// The entry that the directory search has just found, made readable.
namespace windows {

inline constexpr int name_width = 8;
inline constexpr int extension_width = 3;

struct DirEntryRecord {
    std::string name;       ///< filled with blanks to its width
    std::string extension;  ///< the same, without the point
    std::uint32_t size;
    std::string date;        ///< "03-07-91" for 7 March 1991
    std::string time;        ///< "09:05a"
    std::uint8_t attribute;  ///< see platform::entry_attribute
};

/// The bits that choose the fields of an entry line.
namespace entry_field {
inline constexpr int name = 1;
inline constexpr int extension = 2;
inline constexpr int size = 4;
inline constexpr int date = 8;
inline constexpr int time = 16;
inline constexpr int all = name | extension | size | date | time;
}  // namespace entry_field

/// Where the directory search leaves its find record.
const platform::FindRecord* get_dta_address();

DirEntryRecord read_dta_entry();

/// The digits, behind a "0" when the number is below 10.
std::string two_digit_text(int number);

/// The chosen fields with the separator between them, and neither it nor a blank at the end.
std::string format_dir_entry(int fields, std::string_view separator);

}  // namespace windows
