/*
 * Draws five menus and moves their marks by timer, without reading a key. Each show function
 * paints titles and a frame, then hands its item list to move_mark_to, which draws the items,
 * pauses, moves the mark and resets the view port. The frame must come first, as the items are
 * printed inside it. An item's position in its list, counted from 1, is the number that callers
 * pass.
 */
#include "calcmain/tour_menus.h"

#include "kit/frames.h"
#include "kit/menu.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace calcmain {
namespace {

using namespace platform;
using kit::full_graphics;

// Three menus use this as it stands, below their panel; the power menu takes only the text and
// places it on row 4.
constexpr kit::Label arrow_keys_hint{23, 26, " (Use Arrow Keys to Select) "};

// The two texts of an item are padded so that the words begin in the same column: UNITS comes
// after 13 characters, either all blanks or 11 blanks, the star and a blank. A changed entry needs
// the same padding, or its words jump when the mark passes.
constexpr kit::MenuItem trunked_radio_items[] = {
    {8, 19, "             UNITS CONVERSION               ",
     "           * UNITS CONVERSION               "},
    {10, 19, "  SUBSCRIBERS FROM TRAFFIC AND CALLING RATE ",
     "* SUBSCRIBERS FROM TRAFFIC AND CALLING RATE "},
    {12, 19, "     BINARY AND HEX NUMBERS FROM BASE 10    ",
     "   * BINARY AND HEX NUMBERS FROM BASE 10    "},
    {14, 19, "       FREQUENCIES FROM CHANNEL NUMBERS     ",
     "     * FREQUENCIES FROM CHANNEL NUMBERS     "},
    {16, 19, "              dB CALCULATIONS               ",
     "            * dB CALCULATIONS               "},
    {18, 19, "             VSWR CALCULATIONS              ",
     "           * VSWR CALCULATIONS              "},
    {20, 19, "                    EXIT                    ",
     "                  * EXIT                    "},
};

// The 22 is the column of the marked text, which is shorter than the plain one at column 19. The
// words still line up: RANGE in the first item starts at 19 + 6 = 25 when plain and at 22 + 3 = 25
// when marked.
constexpr kit::MenuItem mobile_rf_items[] = {
    {7, 19, "      RANGE FOR A GIVEN FIELD STRENGTH     ", " * RANGE FOR A GIVEN FIELD STRENGTH  ",
     22},
    {9, 19, "        RANGE FOR A GIVEN PATH LOSS        ", "   * RANGE FOR A GIVEN PATH LOSS     ",
     22},
    {11, 19, "         LOSS OVER A GIVEN DISTANCE        ", "    * LOSS OVER A GIVEN DISTANCE     ",
     22},
    {13, 19, "         MICROWAVE LINK CALCULATIONS       ",
     "    * MICROWAVE LINK CALCULATIONS      ", 22},
    {15, 19, "           PHASED ANTENNA ARRAYS           ", "      * PHASED ANTENNA ARRAYS        ",
     22},
    {17, 19, "                CABLE LOSS                 ", "           * CABLE LOSS              ",
     22},
    {19, 19, "       ANTENNA COUPLING CALCULATIONS       ", "  * ANTENNA COUPLING CALCULATIONS    ",
     22},
    {21, 19, "                   EXIT                    ", "              * EXIT                 ",
     22},
};

// Both texts keep three characters before the words. A marked text may be the shorter one, because
// the tail it leaves uncovered is blank.
constexpr kit::MenuItem traffic_items[] = {
    {11, 25, "   DUAL MODE BASE STATION CIRCUITS ", "*  DUAL MODE BASE STATION CIRCUITS"},
    {13, 25, "   QUEUEING TRAFFIC              ", "*  QUEUEING TRAFFIC"},
    {15, 25, "   NON-QUEUEING TRAFFIC          ", "*  NON-QUEUEING TRAFFIC"},
    {17, 25, "   EXIT                          ", "*  EXIT   "},
};

constexpr kit::MenuItem traffic_engineering_items[] = {
    {8, 18, "     CALCULATE CIRCUITS FROM COST FACTOR      ",
     "   * CALCULATE CIRCUITS FROM COST FACTOR     "},
    {10, 18, "   CALCULATE OFFERED TRAFFIC FROM MEASURED    ",
     " * CALCULATE OFFERED TRAFFIC FROM MEASURED   "},
    {12, 18, "              GOS CALCULATIONS                ",
     "            * GOS CALCULATIONS               "},
    {14, 18, "   OVERFLOW PARAMETERS FROM OFFERED TRAFFIC   ",
     " * OVERFLOW PARAMETERS FROM OFFERED TRAFFIC  "},
    {16, 18, "  OFFERED TRAFFIC for GIVEN CIRCUITS AND GOS  ",
     "* OFFERED TRAFFIC for GIVEN CIRCUITS AND GOS "},
    {18, 18, "          COST FACTOR CALCULATIONS            ",
     "        * COST FACTOR CALCULATIONS           "},
    {20, 18, "                    EXIT                      ",
     "                  * EXIT                     "},
};

constexpr kit::MenuItem power_items[] = {
    {8, 23, "      CHANGE METRIC/AWG GUAGES     ", "    * CHANGE METRIC/AWG GUAGES     "},
    {10, 23, "          CABLE SELECTION          ", "        * CABLE SELECTION          "},
    {12, 23, "    CABLE RESISTANCE CALCULATOR    ", "  * CABLE RESISTANCE CALCULATOR    "},
    {14, 23, "        AC POWER CALCULATOR        ", "      * AC POWER CALCULATOR        "},
    {16, 23, "        DC POWER CALCULATOR        ", "      * DC POWER CALCULATOR        "},
    {18, 23, "                EXIT               ", "              * EXIT               "},
};

/// The titles on and below a blue band, and a red panel for the items.
void draw_backdrop(std::initializer_list<kit::Label> titles, const Rect& panel) {
    // The band goes down before the titles, since those that stand on it would otherwise be
    // painted over.
    kit::draw_panel(full_graphics, kit::wide_banner);
    kit::print_bright(full_graphics, titles);
    // The inner rectangle is measured from the panel's corner and not the screen's. The power
    // menu's panel {130, 85, 500, 265} is 370 by 180, so its inner rectangle is {5, 5, 365, 175}.
    const Rect from_corner{0, 0, panel.right - panel.left, panel.bottom - panel.top};
    kit::draw_panel(full_graphics, {panel, Colour::Red, Colour::Blue, from_corner.inset(5)});
}

// As items count from 1, the size of the list is also the number of its last entry, EXIT, where
// the mark rests for first_pause_s seconds. In the mobile RF list that is 8, and an item of 4 then
// moves the mark to the microwave links. The item must lie between 1 and the size.
void move_mark_to(int item, std::span<const kit::MenuItem> items, int first_pause_s = 1) {
    const kit::Menu menu{.items = items};
    const int last = static_cast<int>(items.size());
    kit::draw_menu(full_graphics, menu, last);
    wait_seconds(first_pause_s);
    kit::move_menu_mark(full_graphics, menu, last, item);
    wait_seconds(5);
    reset_view_port();
}

}  // namespace

// Seven items stand two rows apart on rows 8 to 20. Another one would need a taller panel and
// would run into the hint on row 23.
void show_trunked_radio_menu(int item) {
    clear_screen();
    draw_backdrop({{2, 25, "  TRUNKED RADIO CALCULATIONS    "},
                   {4, 25, " A Selection of Useful Routines "},
                   arrow_keys_hint},
                  {130, 85, 510, 295});
    move_mark_to(item, trunked_radio_items);
}

// The mark rests on EXIT for five seconds instead of one, so the call takes ten seconds where the
// others take six. Anything an earlier screen left outside the band and the panel would stay
// visible.
void show_mobile_rf_menu(int item) {
    draw_backdrop({{2, 27, "  MOBILE RF CALCULATIONS  "},
                   {4, 23, " A Selection of Path Loss Routines "},
                   arrow_keys_hint},
                  {130, 75, 500, 305});
    move_mark_to(item, mobile_rf_items, 5);
}

// Has a framed title and a plain box in place of the band and the red panel, so draw_backdrop is
// not used. Its hint is one of the title labels, on row 21 below the box.
void show_traffic_menu(int item) {
    clear_screen();
    kit::show_framed_title(full_graphics, kit::standard_title_frame,
                           {{4, 16, "          TRAFFIC CALCULATIONS WITH                "},
                            {5, 16, "          AND WITHOUT QUEUEING                     "},
                            {21, 22, "   (use cursor to select menu option)    "}});
    draw_box({170, 130, 490, 250});
    move_mark_to(item, traffic_items);
}

void show_traffic_engineering_menu(int item) {
    clear_screen();
    draw_backdrop({{3, 22, "   TRAFFIC ENGINEERING CALCULATIONS   "}, arrow_keys_hint},
                  {120, 85, 520, 295});
    move_mark_to(item, traffic_engineering_items);
}

void show_power_menu(int item) {
    clear_screen();
    // The hint stands above the panel here, on row 4, where the other backdrop menus have it on
    // row 23.
    draw_backdrop({{2, 31, " POWER CALCULATIONS "}, {4, 26, arrow_keys_hint.text}},
                  {130, 85, 500, 265});
    move_mark_to(item, power_items);
}

}  // namespace calcmain
