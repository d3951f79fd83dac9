/*
 * Keeps four dimensioning parameters in one small file, written and read in the same order, so
 * that a run can offer the values of the last one.
 */
#include "batch/dimension/defaults_file.h"

#include "platform/files.h"

namespace dimension {
namespace {

using namespace platform;

constexpr std::string_view file_name = "datainx.cel";

}  // namespace

DimensioningDefaults read_dimensioning_defaults() {
    InputFile file = open_for_reading(file_name);
    // Braced initialisers are evaluated left to right, so these reads follow the order of the
    // record.
    return {.maximum = read_int16(file),
            .holding_time_s = read_single(file),
            .queue_length_s = read_single(file),
            .grade_of_service = read_single(file)};
}

void write_dimensioning_defaults(const DimensioningDefaults& defaults) {
    replace_file(file_name, [&](OutputFile& file) {
        write_record(file, {static_cast<double>(defaults.maximum), defaults.holding_time_s,
                            defaults.queue_length_s, defaults.grade_of_service});
    });
}

}  // namespace dimension
