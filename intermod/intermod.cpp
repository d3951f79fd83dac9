/*
 * Drives the program: options and channel entry make a study, the harmonic and then the
 * fundamental search report on it, and the user may start again. Settings and the entry form
 * outlive each round, so both come back with their last values.
 */
#include "intermod/intermod.h"

#include <utility>

#include "intermod/fundamental_report.h"
#include "intermod/group_entry.h"
#include "intermod/harmonic_report.h"
#include "intermod/option_screen.h"
#include "intermod/prompts.h"
#include "platform/console.h"

namespace intermod {
namespace {

using namespace platform;

/// An entry that is given up leads back to the options.
Study prepare_study(StudySettings settings, GroupEntry& entry) {
    draw_title(settings.screen.mode);
    while (true) {
        // The chosen settings become the next starting point if the entry is given up.
        settings = run_option_screen(settings);
        if (std::optional<ChannelPlan> plan = entry.enter_plan(settings.printer))
            return {settings, std::move(*plan)};
    }
}

void run_study(const Study& study) {
    const HarmonicTotals harmonic = run_harmonic_study(study);
    const std::optional<std::int64_t> fundamental_hits = run_fundamental_study(study);
    // Skipping the fundamental study also leaves out the closing totals, the harmonic one
    // included.
    if (!fundamental_hits) return;

    end_print_line();
    print_line("END OF PROCESSING");
    if (study.settings.count_flag) {
        print_line("Total number of calculations=  " + plain_number(harmonic.calculations));
        end_print_line();
    }
    end_print_line();
    print_line("Total harmonic products found ..........." + plain_number(harmonic.hits));
    print_line("Total fundamental intermod products found" + plain_number(*fundamental_hits));
    end_print_line();
}

}  // namespace

void run() {
    StudySettings settings{kit::read_color_config_file()};
    GroupEntry entry;
    clear_screen();
    do {
        const Study study = prepare_study(settings, entry);
        settings = study.settings;
        // Any answer that is_no does not recognise starts another round.
        run_study(study);
    } while (!is_no(prompt_for_text("rerun (y/n) ...alternate ENTER to continue ")));
}

}  // namespace intermod
