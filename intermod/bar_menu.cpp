/*
 * Draws a row of menu items, moves a highlight along it by key and gives the number of the chosen
 * item. draw_bar_menu works out the columns and notes the colours in force; run_bar_menu needs
 * that state, together with the same menu, to find the items again and to put the colours back.
 * popup_menu does both between saving and restoring the screen. The highlight only repaints
 * attributes, so the item texts are printed just once.
 */
#include "intermod/bar_menu.h"

#include <optional>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/print_line.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "windows/text_screen.h"

namespace intermod {
namespace {

using namespace platform;
using windows::Attribute;
using windows::paint_attribute_run;
using windows::set_colours_from;

// The highlight reaches one cell beyond each end of an item, hence the free cell at column 1 and
// the gap of two. An item of 4 letters at column 2 is highlighted over 1 to 6, and the next, at
// column 8, from 7.
constexpr int first_column = 2;
constexpr int gap_between_items = 2;

int length_of(const BarItem& item) {
    return static_cast<int>(item.text.size());
}

// In upper case, to match the characters that menu_key_class gives. A hot place of 0 or past the
// text makes at() throw.
char hot_letter(const BarItem& item) {
    return upper_case(item.text.at(item.hot - 1));
}

// The hot letter is printed over the finished text in its own colour and in upper case: "file"
// with hot 1 shows as "File". A disabled item gets no hot letter, as it cannot be chosen by one.
void draw_item(const BarMenu& menu, const BarItem& item, int column) {
    set_colours_from(item.disabled ? menu.off_attr : menu.item_attr);
    print_at(menu.row, column, item.text);
    if (item.disabled) return;
    set_colours_from(menu.hot_attr);
    print_at(menu.row, column + item.hot - 1, std::string{hot_letter(item)});
}

/// A drawn bar with its highlight, which is always on an enabled item.
class Bar {
public:
    // Keeps references, so the menu and the state must outlive the bar. The current item must be
    // enabled, and the state must hold a column for it.
    Bar(const BarMenu& menu, const BarState& state, int current)
        : menu_(menu), state_(state), current_(current) {}

    int choose() {
        highlight();
        while (true)
            if (const std::optional<int> result = apply(menu_key_class())) return *result;
    }

private:
    int count() const { return static_cast<int>(menu_.items.size()); }
    const BarItem& item(int number) const { return menu_.items[number - 1]; }
    int column() const { return state_.columns[current_ - 1]; }

    // Gives a result when the menu is to end, and none to wait for another key. Home and End start
    // at the opposite end and step round it: with 4 items, Home steps right from 4 to 1 and then
    // past disabled ones. A letter that matches nothing is passed over silently.
    std::optional<int> apply(MenuKey key) {
        switch (key.key_class) {
            case MenuKeyClass::Enter: return current_;
            case MenuKeyClass::Escape: return menu_escaped;
            case MenuKeyClass::Character: return item_with_hot_letter(key.character);
            case MenuKeyClass::Left: move_to(next_enabled(current_, -1)); break;
            case MenuKeyClass::Right: move_to(next_enabled(current_, +1)); break;
            case MenuKeyClass::Home: move_to(next_enabled(count(), +1)); break;
            case MenuKeyClass::End: move_to(next_enabled(1, -1)); break;
            case MenuKeyClass::Other: play_tone(400, 2); break;
        }
        return std::nullopt;
    }

    // When enabled items share a hot letter, the leftmost one wins.
    std::optional<int> item_with_hot_letter(char letter) const {
        for (int number = 1; number <= count(); ++number)
            if (!item(number).disabled && hot_letter(item(number)) == letter) return number;
        return std::nullopt;
    }

    /// Goes on round either end.
    int next_enabled(int number, int direction) const {
        // Steps before it tests, so a lone enabled item leads back to itself. The loop ends
        // because at least one item is enabled. Adding the count keeps the remainder from going
        // negative: from 1 leftwards among 4, (0 - 1 + 4) % 4 + 1 is 4.
        do {
            number = (number - 1 + direction + count()) % count() + 1;
        } while (item(number).disabled);
        return number;
    }

    void move_to(int number) {
        // Must come before current_ changes, since column() and item(current_) still have to mean
        // the old item.
        unhighlight_menu_item(menu_.row, column(), length_of(item(current_)), menu_.item_attr,
                              column() + item(current_).hot - 1, menu_.hot_attr);
        current_ = number;
        highlight();
    }

    void highlight() const {
        highlight_menu_item(menu_.row, column(), length_of(item(current_)), menu_.hi_attr,
                            item(current_).help, menu_.help_row);
    }

    const BarMenu& menu_;
    const BarState& state_;
    int current_;
};

}  // namespace

int popup_menu(const BarMenu& menu) {
    const std::string saved = windows::save_screen();
    const int result = run_bar_menu(menu, draw_bar_menu(menu));
    windows::restore_screen(saved);
    return result;
}

BarState draw_bar_menu(const BarMenu& menu) {
    // Taken before the first colour change; run_bar_menu puts these colours back when it ends.
    BarState state{.colours_before = current_attribute()};
    set_colours_from(menu.item_attr);
    show_cursor(false);
    print_blanks(menu.row, 1, line_width);

    int column = first_column;
    for (const BarItem& item : menu.items) {
        // Disabled items get a column too, so that an item's number finds its column directly.
        state.columns.push_back(column);
        draw_item(menu, item, column);
        column += length_of(item) + gap_between_items;
    }
    set_colours_from(state.colours_before);
    return state;
}

int run_bar_menu(const BarMenu& menu, const BarState& state) {
    // Counted from the drawn columns rather than the menu's items, so a state that was never drawn
    // counts 0 and ends as unavailable. The search runs only to the right: with items 3 and 4 of 4
    // disabled, a start at 3 finds none.
    const int count = static_cast<int>(state.columns.size());
    int first = menu.start;
    while (first <= count && menu.items[first - 1].disabled)
        ++first;
    if (first > count) return menu_unavailable;

    // The help texts are printed in the current colours, so these must be set before the bar first
    // highlights.
    set_colours_from(menu.help_attr);
    const int result = Bar(menu, state, first).choose();
    set_colours_from(state.colours_before);
    return result;
}

void highlight_menu_item(int row, int item_col, int item_len, Attribute hi_attr,
                         std::string_view help_text, int help_row) {
    paint_attribute_run(row, item_col - 1, item_len + 2, hi_attr);
    if (help_row == 0) return;
    // Clears the line first, as a short help text would not cover a longer one.
    print_blanks(help_row, 1, line_width - 1);
    print_at(help_row, 1, help_text);
}

void unhighlight_menu_item(int row, int item_col, int item_len, Attribute item_attr, int hot_col,
                           Attribute hot_attr) {
    paint_attribute_run(row, item_col - 1, item_len + 2, item_attr);
    // Comes second, because the run above has painted over the hot letter's colour as well.
    paint_attribute_run(row, hot_col, 1, hot_attr);
}

MenuKey menu_key_class() {
    const Key key = await_key();
    // The named keys are tested first, because the last two lines take whatever remains. Every
    // other key that is not extended counts as a character, even if no item can match it.
    if (key == keys::left) return {MenuKeyClass::Left};
    if (key == keys::right) return {MenuKeyClass::Right};
    if (key == keys::home) return {MenuKeyClass::Home};
    if (key == keys::end) return {MenuKeyClass::End};
    if (key == keys::escape) return {MenuKeyClass::Escape};
    if (key == keys::enter) return {MenuKeyClass::Enter};
    if (key.extended) return {MenuKeyClass::Other};
    return {MenuKeyClass::Character, upper_case(static_cast<char>(key.code))};
}

}  // namespace intermod
