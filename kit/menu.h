#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "kit/screen_settings.h"

namespace kit {

struct MenuItem {
    int row;
    int column;
    std::string_view text;
    std::string_view marked_text;        ///< printed over the text while the item is highlighted
    std::optional<int> marked_column{};  ///< where it differs from the text's
};

enum class MenuRedraw {
    /// Every pass prints every item, then marks the cursor's.
    AllItems,
    /// Later passes mark the cursor's item and then print the previous one plain, so a key that
    /// does not move the cursor leaves nothing marked.
    MovedItems,
};

/// Items are numbered from 1.
struct Menu {
    std::span<const MenuItem> items;
    std::optional<int> default_item{};  ///< else the last
    MenuRedraw redraw = MenuRedraw::AllItems;
    std::function<void()> before_items{};           ///< drawn first on every pass
    std::function<void(int cursor)> after_items{};  ///< drawn last on every pass
};

/// Works the menu until Enter and gives the chosen item. Esc throws Restart.
int run_menu(ScreenMode mode, const Menu& menu);

/// One whole pass with that item marked, for menus that work themselves.
void draw_menu(ScreenMode mode, const Menu& menu, int cursor);

/// Marks one item and then prints another plain.
void move_menu_mark(ScreenMode mode, const Menu& menu, int from, int to);

}  // namespace kit
