/*
 * Asks for the parameters one by one and returns them with the mode. The defaults of the last run
 * are read first, shown beside their prompts, replaced by the accepted answers and written back at
 * the end. The questions share one routine, which shows the default before an attempt and
 * complains when an entry is refused. The mode decides which questions follow the increment.
 */
#include "batch/dimension/parameter_screen.h"

#include <limits>

#include "batch/dimension/defaults_file.h"
#include "kit/ask.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "platform/console.h"
#include "platform/narrowing.h"

namespace dimension {
namespace {

using namespace platform;

constexpr int prompt_column = 15;

struct ParameterField {
    int row;
    std::string_view prompt;
    int blanks;
    kit::Message complaint;
    // Puts the value under the word "Default", which ask_parameters prints at column 53.
    int default_column = 53;
};

constexpr ParameterField maximum_field{
    13,
    "MAXIMUM NUMBER OF CHANNELS PER SITE..",
    47,
    {15, 15, "THE MAX MUST BE A POSITIVE NUMBER LESS THAN 1000", 53}};
constexpr ParameterField minimum_field{
    14,
    "MINIMUM NUMBER OF CHANNELS PER SITE..",
    47,
    {17, 15, "THE MIN. MUST BE A POSITIVE NUMBER LESS THAN THE MAXIMUM", 53}};
constexpr ParameterField increment_field{
    15,
    "MINIMUM CHANNEL INCREMENT............",
    47,
    {17, 15, "THE INCREMENT MUST BE A POSITIVE NUMBER LESS THAN 100", 53}};
constexpr ParameterField holding_time_field{
    16,
    "CALL HOLDING TIME IN SECONDS.........",
    41,
    {19, 15, "THE CALL HOLDING TIME MUST BE A POSITIVE NUMBER LESS THAN 1,000", 64}};
constexpr ParameterField queue_length_field{
    17,
    "DESIGN QUEUE LENGTH IN SECONDS.......",
    44,
    {21, 15, "THE DESIGN QUEUE LENGTH MUST BE A POSITIVE NUMBER FROM 0 TO 100", 65}};
// Shares row 17 with the queue length; the mode decides which of the two is asked, so they never
// meet.
constexpr ParameterField grade_field{
    17,
    "DESIGN GRADE OF SERVICE.............",
    44,
    {21, 15, "THE DESIGN GRADE OF SERVICE MUST LIE BETWEEN 0 AND 1", 65},
    52};

void show_default(const ParameterField& field, float value) {
    print_at(field.row, field.default_column, plain_number(value));
}

float ask_until(const ParameterField& field, float shown_default, const kit::NumberCheck& accept) {
    return kit::ask_number(
        {.row = field.row,
         .column = prompt_column,
         .prompt = field.prompt,
         .blanks = field.blanks,
         .before_attempt = [&] { show_default(field, shown_default); }},
        [&](float entry) { return kit::require(accept(entry), field.complaint); });
}

/// An entry of 0, as Enter alone gives, stands for the default.
float or_default(const ParameterField& field, float entry, float default_value) {
    if (entry != 0) return entry;
    show_default(field, default_value);
    return default_value;
}

int ask_maximum(int default_maximum) {
    const auto default_value = static_cast<float>(default_maximum);
    // Judged by the rounded value: 7.6 counts as 8, and 0.4 counts as 0 and so as the default. A
    // negative default cannot be taken, so 0 is then refused until a proper number is typed.
    const float entry = ask_until(maximum_field, default_value, [&](float value) {
        const double whole = round_half_even(value);
        return whole == 0 ? default_maximum >= 0 : whole > 0 && whole <= 1000;
    });
    return to_int16(or_default(maximum_field, to_int16(entry), default_value));
}

float ask_minimum(int maximum) {
    // Here 0 is a real answer, not a call for a default: it adds nothing to what the traffic
    // needs.
    return ask_until(minimum_field, 0,
                     [maximum](float value) { return value >= 0 && value <= maximum; });
}

/// A default may lie beyond what can be typed, but the searches need it above 0 and below `bound`.
float ask_positive(const ParameterField& field, float highest, float default_value,
                   float bound = std::numeric_limits<float>::infinity()) {
    // An entry of 0 passes only if the default itself would do. For the grade of service the bound
    // is 1, so a kept 1.5 is refused and a value up to 0.999 must be typed.
    const float entry = ask_until(field, default_value, [&](float value) {
        return value == 0 ? default_value > 0 && default_value < bound
                          : value > 0 && value <= highest;
    });
    return or_default(field, entry, default_value);
}

}  // namespace

Parameters ask_parameters(DimensioningMode mode, float customer_base) {
    DimensioningDefaults kept = read_dimensioning_defaults();
    kit::print_bright(kit::full_graphics, 12, 53, "Default");
    print_at(11, prompt_column, "EXISTING CUSTOMER BASE IS ");
    print_number(customer_base);

    // Asked before the minimum, which may not exceed it.
    kept.maximum = ask_maximum(kept.maximum);
    const float minimum = ask_minimum(kept.maximum);
    // The default is a fixed 1, as the increment is not kept in the file. It must be above 0
    // because the forecast divides by it.
    const float increment = ask_positive(increment_field, 100, 1);
    // Only the chosen mode's values are replaced; the others are written back as they were read,
    // ready for a run in another mode.
    if (mode == DimensioningMode::Queued) {
        kept.holding_time_s = ask_positive(holding_time_field, 1000, kept.holding_time_s);
        kept.queue_length_s = ask_positive(queue_length_field, 100, kept.queue_length_s);
    } else {
        kept.grade_of_service = ask_positive(grade_field, 0.999f, kept.grade_of_service, 1);
    }
    // Written after the last answer, so a run left among the questions keeps the old defaults.
    write_dimensioning_defaults(kept);

    return {.mode = mode,
            .maximum = kept.maximum,
            .minimum = minimum,
            .increment = increment,
            .holding_time_s = kept.holding_time_s,
            .queue_length_s = kept.queue_length_s,
            .grade_of_service = kept.grade_of_service};
}

}  // namespace dimension
