/*
 * Lists the settings of the coming forecast under a framed title. The two public functions differ
 * only in the subtitle and in the settings of their own mode; show_summary puts these first and
 * adds the ones that both modes share.
 */
#include "batch/dimension/summary_screen.h"

#include "kit/frames.h"
#include "platform/console.h"

namespace dimension {
namespace {

using namespace platform;

struct Setting {
    // Only a view, so the text must outlive the list; the labels here are string literals, which
    // do.
    std::string_view label;
    float value;
};

void show_summary(kit::ScreenMode mode, std::string_view subtitle, const Study& study,
                  std::initializer_list<Setting> mode_settings, float previous_forecast) {
    clear_screen();
    kit::show_framed_title(
        mode, kit::standard_title_frame,
        {{4, 17, " CALCULATE THE NUMBER OF CIRCUITS TO CARRY"}, {5, 17, subtitle}});

    // Copied because an initializer_list cannot grow.
    std::vector<Setting> settings = mode_settings;
    settings.push_back({"MINIMUM CHANNELS   ", study.parameters.minimum});
    settings.push_back({"MINIMUM CHANNEL INCREMENT", study.parameters.increment});
    settings.push_back({"PREVIOUS FORECAST  ", previous_forecast});

    int row = 13;
    print_within_row(row, 15, "TRAFFIC FILE NAME  " + study.file_name);
    // The row is raised before each print, so settings start on row 14, under the file name. The
    // queued mode has 2 + 3 of them and ends on row 18, the Erlang mode 1 + 3 and ends on row 17.
    for (const Setting& setting : settings) {
        print_at(++row, 15, setting.label);
        print_number(setting.value);
    }
}

}  // namespace

void show_queued_summary(kit::ScreenMode mode, const Study& study, float previous_forecast) {
    show_summary(mode, " A GIVEN TRAFFIC,CALL HOLDING AND QUEUE TIME", study,
                 {{"FOR QUEUE TIME OF  ", study.parameters.queue_length_s},
                  {"CALL HOLDING TIME  ", study.parameters.holding_time_s}},
                 previous_forecast);
}

void show_erlang_summary(kit::ScreenMode mode, const Study& study, float previous_forecast) {
    show_summary(mode, "              A GIVEN TRAFFIC", study,
                 {{"FOR GOS OF         ", study.parameters.grade_of_service}}, previous_forecast);
}

}  // namespace dimension
