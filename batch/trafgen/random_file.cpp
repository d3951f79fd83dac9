/*
 * Asks for the figures of a made-up network, a header and a file name, and writes a traffic file
 * with pseudo-random records. The figures are gathered in a RandomNetwork first, because both the
 * customer base and every record are worked out from it. The writing itself happens inside the
 * check of the file name: a name that cannot be used is refused like any other wrong answer, and
 * once the question is settled the file is already there.
 */
#include "batch/trafgen/random_file.h"

#include "batch/traffic_file.h"
#include "batch/trafgen/random_traffic.h"
#include "batch/trafgen/text_entry.h"
#include "kit/frames.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "kit/validators.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/narrowing.h"
#include "platform/random.h"

namespace trafgen {
namespace {

using namespace platform;

// The complaint goes on row 18, below all the questions, which take rows 13 to 17.
bool require_range(bool in_range, std::string_view complaint) {
    return kit::require(in_range, {.row = 18,
                                   .column = 15,
                                   .text = complaint,
                                   .blanks = 45,
                                   .seconds = 2,
                                   .beep_first = true});
}

/// The range is named even after the validator's complaint, so a negative entry gets both.
float ask_from_one_to(float highest, const kit::Field& field, std::string_view complaint) {
    return kit::ask_validated(field, [&](std::string_view text) {
        const bool valid = kit::validate_nonnegative(text);
        const float value = stored(number_from_text(text));
        // `valid` stands last because && would otherwise skip require_range, and with it the
        // second complaint.
        return require_range(value >= 1 && value <= highest, complaint) && valid;
    });
}

// The check has already refused a count that does not fit 16 bits by the time to_int16 narrows it.
// Zero is accepted and makes a file without records.
int ask_count(const kit::Field& field) {
    return to_int16(kit::ask_validated(field, kit::validate_nonnegative, [](float count) {
        return require_range(fits_int16(count), "Invalid input,please retry,range 0-32767");
    }));
}

// The questions appear in the order written here, as braced initialisers run from left to right.
RandomNetwork ask_network() {
    return {
        .maximum_traffic =
            ask_from_one_to(500, {13, 10, "Maximum Traffic per Site (erlangs) :", 35},
                            "Invalid input,please retry,range 1-500"),
        .bases = ask_count({14, 10, "Number of base stations .......... :", 35}),
        .calling_rate = ask_from_one_to(999, {15, 10, "Calling rate in milli Erlangs .... :", 35},
                                        "Invalid input,please retry,range 1-999"),
    };
}

// For a maximum of 10 erlangs, 100 bases and a calling rate of 25, the customer base is 10 * 1000
// * 100 / (2 * 25) = 20000. Each record then takes one random draw, so the order of the loop
// settles which base gets which draw.
void write_network(OutputFile& file, const std::string& header, const RandomNetwork& network) {
    batch::write_header(file, header);
    batch::write_customer_base(file, customer_base_of(network));
    for (int number = 1; number <= network.bases; ++number)
        batch::write_traffic_record(file, random_record(network, number, next_random()));
}

/// False when no file of that name can be made. A disk that fails part way is not the name's fault,
/// so that error is passed on.
bool try_to_write(std::string_view name, const std::string& header, const RandomNetwork& network) {
    // There are two levels here. An error while the file is being made lands in the second
    // function, which gives false and so brings the question back. Once the file is open,
    // clear_error_point takes that handler away for the time of the writing, and an error there
    // leaves this function.
    return set_error_point(
        [&] {
            replace_file(name, [&](OutputFile& file) {
                clear_error_point([&] { write_network(file, header, network); });
            });
            // Reached only when replace_file has come back without an error.
            return true;
        },
        [] { return false; });
}

}  // namespace

void write_random_traffic_file() {
    clear_screen();
    kit::show_framed_title(kit::full_graphics, kit::standard_title_frame,
                           {{4, 15, "     RANDOM TRAFFIC GENERATOR FOR LARGE SCALE STUDIES"},
                            {5, 15, "     (generates a file to order for batch processing)"}});

    const RandomNetwork network = ask_network();
    const std::string header = ask_text_item({16, 10, "Header to be used........ :", 10, 39});
    const kit::Field name_field{17, 10, "DOS File name for traffic file..... :", 10, 39};
    // The check has a side effect: it writes the file. It must therefore remain the last question,
    // with the network and header complete before it.
    kit::ask_text(name_field, [&](std::string_view name) {
        return require_of_text(try_to_write(name, header, network), name_field,
                               "No file of that name can be written,please retry");
    });

    kit::print_labels({{19, 10, "traffic file written"}, {22, 30, "Press any key to contiue"}});
    // Holds the message on the screen, since the menu that follows clears it.
    kit::read_key();
}

}  // namespace trafgen
