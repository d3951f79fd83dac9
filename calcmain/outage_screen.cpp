/*
 * Draws the gain, climate, terrain and diversity of a radio link at random, shows them as they are
 * drawn, and works out the outage for a path supplied by the caller. Climate and terrain share one
 * routine, driven by a FactorTable. Both tables appear in the same part of the screen, so the
 * first is wiped before the second is shown. The factors and the diversity improvement then go
 * into outage_percent, and show_outage decides whether the figure is worth printing.
 */
#include "calcmain/outage_screen.h"

#include "calcmain/demo_input.h"
#include "kit/frames.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace calcmain {
namespace {

using namespace platform;

// Keeps a factor beside the line that displays it; the number in the text is written by hand and
// must be changed along with the value.
struct Factor {
    float value;
    std::string_view line;
};

constexpr Factor climates[] = {
    {0.5, "Dry Climate      =0.5"},
    {1, "Temperate Climate=1.0"},
    {2, "Humid or Coastal =2.0"},
    {4, "Tropical Humid   =4.0"},
};

constexpr Factor terrains[] = {
    {0.25, "Hilly or mountainous=0.25"},
    {1, "Rolling Terrain     =1.0 "},
    {4, "Very Smooth Terrain =4.0"},
};

struct FactorTable {
    std::string_view heading;
    std::span<const Factor> factors;
    Rect outline;
    Entry entry;
};

constexpr FactorTable climate_table{
    "Climatic Factor Range", climates, {332, 182, 532, 282}, {13, 4, " Climatic factor:", 36}};
constexpr FactorTable terrain_table{
    "Terrain Factor Range", terrains, {332, 182, 555, 262}, {14, 4, " Terrain factor: ", 36}};

/// Shows the table beside the factor drawn from it, and takes the table away again.
float demonstrate_factor(const kit::ColorConfigFile& settings, const FactorTable& table) {
    // The draw serves as an index, so it must lie from 0 to one below the table's size.
    const float drawn = table.factors[random_whole(static_cast<int>(table.factors.size()))].value;
    draw_optional_outline(settings, table.outline);
    int table_row = 15;
    print_at(table_row, 45, table.heading);
    for (const Factor& factor : table.factors)
        print_at(++table_row, 45, factor.line);
    show_entry(table.entry, drawn);

    wait_seconds(5);
    // These rows take in the heading in row 15 and the longer list, four climates in rows 16 to
    // 19. The wipe starts at column 40, which leaves the prompts at column 4 standing.
    for (int row = 13; row <= 21; ++row)
        print_blanks(row, 40, 35);
    return drawn;
}

/// Gives the improvement factor, which is 1 without diversity.
float demonstrate_diversity(const kit::ColorConfigFile& settings, const LinkPath& path) {
    constexpr kit::MenuItem items[] = {{10, 60, "  DIVERSITY", "* DIVERSITY"},
                                       {12, 60, "  NON-DIVERSITY", "* NON-DIVERSITY"}};
    constexpr Rect outline{460, 120, 610, 180};
    constexpr int non_diversity = 2;
    show_choice(settings, items, outline, non_diversity);
    const int choice = random_whole(2, 1);
    show_choice(settings, items, outline, choice);
    wait_seconds(1);
    // The outage is divided by the improvement, so 1 leaves it as it is.
    if (choice == non_diversity) return 1;

    // The spacing must be above 0: it is squared into the improvement, and 0 there would be a
    // divisor.
    const float spacing = random_whole(20, 1);
    print_at(16, 10, "(vertical)");
    show_entry({15, 5, "Spacing between antennas   ", 32}, spacing);
    return diversity_improvement(path, spacing);
}

}  // namespace

void demonstrate_outage(const kit::ColorConfigFile& settings, const LinkPath& path) {
    clear_screen();
    kit::show_framed_title(settings.mode, kit::standard_title_frame,
                           {{4, 15, "     CALCULATE OUTAGE PROPABILITY FOR LINK        "}});

    const float gain_db = random_whole(90, 116);
    show_entry({12, 4, " Range Gain of the system:", 35}, gain_db);
    const float climate = demonstrate_factor(settings, climate_table);
    const float terrain = demonstrate_factor(settings, terrain_table);
    const float improvement = demonstrate_diversity(settings, path);

    show_outage(settings.mode, outage_percent(path, gain_db, climate, terrain, improvement));
    wait_seconds(4);
}

void show_outage(kit::ScreenMode mode, float percent) {
    // Exactly 20 is still printed. A value that is not a number fails the comparison and gets the
    // warning.
    if (percent <= 20) {
        kit::print_bright(mode, 18, 5,
                          format_picture("Percentage Probabilty of outage ##.######## %", percent));
        return;
    }
    kit::print_labels({{19, 10, "For such a large probability the "},
                       {20, 10, "the link will be unreliable:"},
                       {21, 10, "The actual value derived is meaningless"}});
    beep();
    kit::print_bright(mode, 18, 5, "The probability of outage is greater than 20%               ");
}

}  // namespace calcmain
