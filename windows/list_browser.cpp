/*
 * Runs a list in a window until the user picks an item or gives up. browse_list checks and sizes
 * the window, opens it, hands tagged and sorted copies of the items to a Browser, and restores
 * screen and colours when choose returns. Each pass of choose reads a key and turns it into a
 * move, a search step or a result. Moves end in show, the one place where the first item and the
 * cursor change. The tag carries an item's original number through the sort.
 */
#include "windows/list_browser.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "windows/list_keys.h"
#include "windows/list_view.h"
#include "windows/scroll_bars.h"
#include "windows/text_screen.h"
#include "windows/window.h"

namespace windows {
namespace {

using namespace platform;

constexpr int wrong_key_hertz = 400;
constexpr int wrong_key_ticks = 2;

/// The right frame column that leaves room for a blank and the longest item.
int fitted_right(std::span<const std::string> items, int left) {
    // The width includes one spare column, so an item just one longer than the last one measured
    // still fits and changes nothing. With left 10 and a longest item of 12, width is 13 and the
    // right frame column 25.
    int width = 0;
    for (const std::string& item : items)
        if (std::ssize(item) > width) width = static_cast<int>(item.size()) + 1;
    return left + width + 2;
}

// The tags are given before sorting, counted from 1, so they still name the caller's items
// afterwards. Unsorted takes neither branch.
std::vector<ListItem> tag_and_sort(std::span<const std::string> texts, SortOrder sort) {
    std::vector<ListItem> items;
    for (const std::string& text : texts)
        items.push_back({text, static_cast<int>(items.size()) + 1});
    if (sort == SortOrder::Ascending) std::ranges::stable_sort(items, {}, &ListItem::text);
    if (sort == SortOrder::Descending)
        std::ranges::stable_sort(items, std::ranges::greater(), &ListItem::text);
    return items;
}

/// The first item from the cursor on, and then from the top, that begins with these capitals.
std::optional<int> find_match(const WorkingList& list, std::string_view capitals) {
    for (int step = 0; step < list.count(); ++step) {
        // Starts at the cursor's own item, so a further letter keeps the cursor in place while
        // that item still matches. With the cursor on 4 of 5 items the order is 4, 5, 1, 2, 3.
        const int number = (list.cursor - 1 + step) % list.count() + 1;
        if (upper_case(list.item(number).text).starts_with(capitals)) return number;
    }
    return std::nullopt;
}

/// A list in an open window. The cursor is always on the page, and the page always full.
class Browser {
public:
    Browser(WorkingList list, const WindowRecord& window, bool scroll_bar, Attribute highlight)
        : list_(std::move(list)), window_(window), scroll_bar_(scroll_bar), highlight_(highlight) {}

    // The rows are drawn once here; after that show repaints what a move changes. The scroll bar
    // is drawn before each key, as the cursor may have moved.
    int choose() {
        draw_list_rows(window_, list_);
        highlight_list_row(window_, list_, highlight_);
        while (true) {
            if (scroll_bar_) draw_scroll_bar();
            const ListKey pressed = read_list_key(window_, !search_text_.empty(), search_text_);
            // read_list_key has already wiped the frame by the length of this text, so it may be
            // emptied only now. For the first letter of a search the flag is false too, but then
            // the text is empty anyway.
            if (!pressed.searching) search_text_.clear();
            switch (pressed.key_class) {
                case ListKeyClass::Enter: return list_.item(list_.cursor).tag;
                case ListKeyClass::Escape: return nothing_chosen;
                case ListKeyClass::Up: scroll_to(list_.cursor - 1); break;
                case ListKeyClass::Down: scroll_to(list_.cursor + 1); break;
                case ListKeyClass::Home: scroll_to(1); break;
                case ListKeyClass::End: scroll_to(list_.count()); break;
                case ListKeyClass::PageUp: turn_page(list_.first - list_.visible); break;
                case ListKeyClass::PageDown: turn_page(list_.first + list_.visible); break;
                case ListKeyClass::Printable: search_on(static_cast<char>(pressed.key.code)); break;
                // Backspace drops the whole search, not just its last letter.
                case ListKeyClass::Backspace: end_search(); break;
                case ListKeyClass::Other: play_tone(wrong_key_hertz, wrong_key_ticks); break;
            }
        }
    }

private:
    void draw_scroll_bar() const {
        draw_vertical_scroll_bar(window_.right, window_.top + 1, window_.bottom - 1, list_.first,
                                 list_.first + list_.visible + 1, list_.cursor, list_.count(),
                                 scroll_bar_, window_.frame_attribute, highlight_);
    }

    /// Within a page only the two rows of the cursor are painted.
    void show(int first, int cursor) {
        // Takes the bar off the old row, so it must run before cursor and first item change.
        paint_cursor_row(window_, list_, window_.interior_attribute);
        list_.cursor = cursor;
        // Stores the new first item and compares the old one in one step; the rows are then drawn
        // from the new page.
        if (std::exchange(list_.first, first) != first) draw_list_rows(window_, list_);
        highlight_list_row(window_, list_, highlight_);
    }

    /// The page moves no further than it must.
    void scroll_to(int item) {
        const int cursor = std::clamp(item, 1, list_.count());
        // With 5 rows showing items 3 to 7, going to item 8 gives the range 4 to 8 and moves the
        // page to 4. Going to item 5 gives 1 to 5, and the page stays at 3.
        show(std::clamp(list_.first, cursor - list_.visible + 1, cursor), cursor);
    }

    /// The cursor stays in its row.
    void turn_page(int wanted_first) {
        // With 12 items and 5 rows the last page begins at 8. From first 6 and cursor 7, a page
        // down wants 11, gets 8, and puts the cursor on 9, still in the second row. On the last
        // page nothing moves.
        const int first = std::clamp(wanted_first, 1, list_.first_of_last_page());
        show(first, list_.cursor + first - list_.first);
    }

    // The search text is kept in capitals, as find_match expects. Without a match the search ends
    // and the cursor stays where it was.
    void search_on(char typed) {
        search_text_ += upper_case(typed);
        show_search_text(window_, search_text_);
        const std::optional<int> match = find_match(list_, search_text_);
        if (!match)
            end_search();
        else if (*match != list_.cursor)
            show(std::min(*match, list_.first_of_last_page()), *match);
    }

    void end_search() {
        // Needs the length before the text is emptied. With no search running it is 0, and nothing
        // is printed.
        clear_search_text(window_, static_cast<int>(search_text_.size()));
        search_text_.clear();
    }

    WorkingList list_;
    WindowRecord window_;
    bool scroll_bar_;
    Attribute highlight_;
    std::string search_text_;  ///< empty while no search is running
};

}  // namespace

int browse_list(std::span<const std::string> items, SortOrder sort, WindowRecord window,
                std::string_view title, bool scroll_bar, Attribute highlight) {
    const int visible = std::min(static_cast<int>(items.size()), window.interior_rows());
    // Thrown before the window opens, so the screen is still untouched. From here on a page has at
    // least one row and no more rows than items, which the clamps in Browser rely on.
    if (visible < 1) throw RunError(ErrorCode::IllegalArgument, "the list has nothing to show");
    // Must be settled before the window is opened and before Browser copies the record.
    if (window.right == fit_to_items) window.right = fitted_right(items, window.left);

    const Attribute previous = current_attribute();
    const std::string saved = open_window(window, title);
    const int chosen =
        Browser({tag_and_sort(items, sort), visible}, window, scroll_bar, highlight).choose();
    restore_screen(saved);
    set_colours_from(previous);
    return chosen;
}

}  // namespace windows
