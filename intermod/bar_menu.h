#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "windows/attributes.h"

/// A menu whose items stand side by side on one row. Items count from 1.
namespace intermod {

struct BarItem {
    std::string_view text;
    int hot;  ///< the place of the hot letter in the text, from 1
    std::string_view help;
    bool disabled = false;
};

struct BarMenu {
    std::span<const BarItem> items;
    int row;
    int help_row;  ///< 0 for no help line
    int start;     ///< the item that is highlighted first
    windows::Attribute hi_attr;
    windows::Attribute item_attr;
    windows::Attribute hot_attr;
    windows::Attribute off_attr;
    windows::Attribute help_attr;
};

/// The results beside an item's number.
inline constexpr int menu_escaped = -1;
inline constexpr int menu_unavailable = -2;

/// Draws the bar, works it and puts the screen back.
int popup_menu(const BarMenu& menu);

/// A bar as it was drawn. Without columns, it has not been built.
struct BarState {
    std::vector<int> columns{};
    windows::Attribute colours_before{};
};

BarState draw_bar_menu(const BarMenu& menu);

/// Left, Right, Home and End move the highlight; Enter or a hot letter chooses. The menu is
/// unavailable when it has not been built, or no item from the starting one on is enabled.
int run_bar_menu(const BarMenu& menu, const BarState& state);

/// Recolours the item and one cell on either side, and prints its help in the current colours.
void highlight_menu_item(int row, int item_col, int item_len, windows::Attribute hi_attr,
                         std::string_view help_text, int help_row);
void unhighlight_menu_item(int row, int item_col, int item_len, windows::Attribute item_attr,
                           int hot_col, windows::Attribute hot_attr);

enum class MenuKeyClass { Other, Left, Right, Escape, Enter, Home, End, Character };

struct MenuKey {
    MenuKeyClass key_class;
    char character = 0;  ///< in upper case, for the class Character
};

/// Waits for one key.
MenuKey menu_key_class();

}  // namespace intermod
