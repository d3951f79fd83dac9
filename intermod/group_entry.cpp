/*
 * Builds a channel plan from groups typed into a form. Each round edits the form, turns its texts
 * into a group, asks in a menu what to do next, and joins the group to the plan if the result is
 * acceptable. Complaints lead back to the form, which still holds the typed values.
 */
#include "intermod/group_entry.h"

#include <utility>

#include "intermod/bar_menu.h"
#include "intermod/printer_ready.h"
#include "intermod/prompts.h"
#include "kit/colours.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "platform/console.h"
#include "platform/narrowing.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "windows/attributes.h"

namespace intermod {
namespace {

using namespace platform;

// These are indexes into fields_, so their order must be that of form_rows, from which the
// constructor makes one field per row.
enum GroupField { FirstFrequency, FrequencySpacing, ChannelCount, TxRxSpacing, AssociatedRx };

constexpr struct {
    std::uint8_t row;
    std::uint8_t width;
    const char* label;
} form_rows[] = {
    {5, 10, "  First frequency in group:    "},  //
    {6, 10, "  Frequency spacing:           "},  //
    {7, 10, "  Number of Channels in group: "},  //
    {8, 10, "  TX-RX Spacing:               "},  //
    {9, 1, "  Associated RX(y/n)?:         "},
};

// The numbers are the places in menu_items, counted from 1; reorder both together.
enum MenuChoice { InputMore = 1, ExitWithoutProcessing, ProcessNow };

constexpr BarItem menu_items[] = {
    {"Input more frequencies", 1, "New frequencies"},
    {"Exit without processing", 1, "Exit"},
    {"Process now", 1, "Calculate now"},
};

constexpr BarMenu group_menu{.items = menu_items,
                             .row = 20,
                             .help_row = 25,
                             .start = InputMore,
                             .hi_attr = windows::blue_on_white,
                             .item_attr = windows::bright_white_on_blue,
                             .hot_attr = windows::yellow_on_blue,
                             .off_attr = windows::black_on_blue,
                             .help_attr = windows::white_on_black};

// Wipes the screen, so the form has to be drawn again afterwards; ask_group does so at the start
// of each round.
void complain(std::string_view text) {
    clear_screen();
    kit::flash_message({10, 10, text});
}

/// None when a number is too large to be held.
std::optional<ChannelGroup> group_in(const std::vector<FormField>& fields) {
    const double first = number_from_text(fields[FirstFrequency].value);
    const double spacing = number_from_text(fields[FrequencySpacing].value);
    const double count = number_from_text(fields[ChannelCount].value);
    const double tx_rx = number_from_text(fields[TxRxSpacing].value);
    // The ranges are checked on the doubles, before anything is narrowed. A channel count of 40000
    // is refused, for example, because 16 bits end at 32767.
    if (!fits_single(first) || !fits_single(spacing) || !fits_int16(count) || !fits_single(tx_rx))
        return std::nullopt;
    return ChannelGroup{to_single(first), to_single(spacing), to_int16(count), to_single(tx_rx),
                        !is_no(fields[AssociatedRx].value)};
}

/// Says why not, when a study cannot take the plan. The RX list is never the longer one.
bool accept_plan(const ChannelPlan& plan) {
    // A list of exactly most_channels entries is still accepted.
    if (plan.tx.size() > most_channels) {
        complain("TOO MANY CHANNELS: A STUDY TAKES" + number_text(most_channels) + " AT MOST");
        return false;
    }
    if (!plan.is_finite()) complain("FREQUENCY TOO LARGE");
    return plan.is_finite();
}

/// False when the user gives up instead of seeing to the printer.
bool check_printer() {
    if (printer_ready(1)) {
        print_line("Printer Ready");
        return true;
    }
    print_line("Check Printer");
    print_line("Press any key to continue");
    const int key = kit::read_key();
    beep();
    beep();
    // Any key but Esc means go on, and the printer is not asked a second time.
    return key != keys::escape.code;
}

// Asks for the identifier before it looks at the printer. When the user gives up there, nothing
// has been printed.
bool print_run_heading() {
    const std::string identifier = prompt_for_text("RUN IDENTIFIER");
    if (!check_printer()) return false;
    printer_end_line();
    printer_line(format_picture(R"(          \                             \)", identifier));
    printer_end_line();
    return true;
}

}  // namespace

// All fields take any character, so text that is no number is not refused during typing; group_in
// converts it later. The first character typed into a field replaces its old text.
GroupEntry::GroupEntry() {
    for (const auto& form_row : form_rows)
        fields_.push_back({{.row = form_row.row,
                            .col = 20,
                            .width = form_row.width,
                            .type = FieldType::AnyCharacter,
                            .mode = FieldMode::ReplaceRestBehind,
                            .label_attr = windows::bright_white_on_blue,
                            .display_attr = windows::white_on_blue,
                            .edit_attr = windows::blue_on_white},
                           form_row.label});
}

ChannelGroup GroupEntry::ask_group() {
    while (true) {
        clear_screen();
        kit::print_labels(
            {{3, 25, "DATA INPUT FOR INTERMOD STUDY"}, {24, 40, "PRESS F10 WHEN INPUT COMPLETED"}});
        // The edited fields are stored back even if group_in then refuses them, so the user
        // corrects the old entries instead of starting again. With no auto-exit field or stop
        // marker among them, F10 is the way out of the form.
        fields_ = edit_form(fields_, 1, keys::function_key(10).text(), /*draw_first=*/true,
                            /*insert=*/true)
                      .fields;
        kit::use_bright_colours();
        if (const std::optional<ChannelGroup> group = group_in(fields_)) return *group;
        complain("NUMBER TOO LARGE");
    }
}

std::optional<ChannelPlan> GroupEntry::enter_plan(bool to_printer) {
    ChannelPlan plan;
    bool incomplete = false;
    while (true) {
        if (incomplete) complain("DATA INCOMPLETE");
        const ChannelGroup group = ask_group();
        const int choice = popup_menu(group_menu);
        if (choice == ExitWithoutProcessing) end_program();

        // Esc in the menu stores the group as it is.
        if (choice != menu_escaped) {
            // This holds for "Process now" too: groups already stored are not handed over while
            // the one just entered is incomplete.
            incomplete = !group.is_complete();
            if (incomplete) continue;
        }
        // The longer plan is built beside the stored one and takes its place only after it has
        // been accepted, so a refused group leaves the earlier ones as they were.
        ChannelPlan extended = with_group(plan, group);
        if (!accept_plan(extended)) continue;

        clear_screen();
        // Runs for every accepted group, not once for each plan. Giving up here discards all
        // groups gathered so far, as the plan is local.
        if (to_printer && !print_run_heading()) return std::nullopt;
        plan = std::move(extended);
        // "Input more frequencies" and Esc go round again for another group.
        if (choice == ProcessNow) return plan;
    }
}

}  // namespace intermod
