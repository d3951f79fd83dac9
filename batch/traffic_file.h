#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

/// The file that trafgen writes and dimension reads: a header line, a customer-base line, then one
/// line for each base station, up to the end of the file.
///
///     "Valley network, March"
///     4200
///     "NORTH",12.5
namespace batch {

struct TrafficRecord {
    std::string name;
    float traffic;  ///< erlangs in the busy hour
};

/// The base stations, in the order of the file.
using BaseTable = std::vector<TrafficRecord>;

struct TrafficFile {
    std::string header;
    float customer_base;  ///< the subscribers who make the traffic
    BaseTable records;
};

/// A header or name stands between double quotes and there is no escape, so it cannot hold one.
bool fits_text_item(std::string_view text);

/// The lines of a file, to be written in this order. Each is in the file when its call returns.
void write_header(platform::OutputFile& file, const std::string& header);
void write_customer_base(platform::OutputFile& file, float customer_base);
void write_traffic_record(platform::OutputFile& file, const TrafficRecord& record);

/// The header and the customer base, as a file that has no records yet. Both readers raise error 62
/// when the file ends too soon and error 6 for a number beyond 32-bit range.
TrafficFile read_heading(platform::InputFile& file);

/// The rest of the file; error 9 when it holds more records than `most`, and 62 for an empty line.
BaseTable read_records(platform::InputFile& file,
                       std::size_t most = std::numeric_limits<std::size_t>::max());

}  // namespace batch
