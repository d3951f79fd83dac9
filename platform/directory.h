#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

/// Describes the entry just found; its numbers are little-endian.
using FindRecord = std::array<std::uint8_t, 43>;

namespace find_offset {
inline constexpr int attribute = 21;  ///< 8 bits: see entry_attribute
inline constexpr int time = 22;  ///< 16 bits: hours in 11-15, minutes in 5-10, seconds / 2 in 0-4
inline constexpr int date = 24;  ///< 16 bits: year - 1980 in 9-15, month in 5-8, day in 0-4
inline constexpr int size = 26;  ///< 32 bits
inline constexpr int name = 30;  ///< 13 bytes: the 8.3 name, ended by character 0
}  // namespace find_offset

namespace entry_attribute {
inline constexpr int read_only = 1;
inline constexpr int hidden = 2;  ///< the name begins with a point
inline constexpr int system = 4;  ///< a device, pipe or socket
inline constexpr int volume_label = 8;
inline constexpr int directory = 16;
inline constexpr int archive = 32;
}  // namespace entry_attribute

/// Starts a search and gives the 8.3 name of its first entry, or an empty name. In the name and in
/// the extension "?" stands for one character and "*" for the rest; case is ignored. Hidden, system
/// and directory entries are found only when the mask has their bit.
std::string find_first_entry(std::string_view pattern, int attribute_mask);

/// An empty name when there are no more; error 5 when no search has been started.
std::string find_next_entry();

const FindRecord* find_record_address();

/// The file that the find record describes. Its short form may pass to another file at any time,
/// since the short forms are numbered anew at every look at the directory.
RealFile found_file();

}  // namespace platform
