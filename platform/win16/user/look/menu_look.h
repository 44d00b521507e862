// How menus look: the items of a menu bar side by side, and pop-up menus with their check marks,
// separators and shortcut column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drivers/display/framebuffer.h"

namespace win16::look {

// ---- The menu bar ----

struct MenuBarItem {
    std::string text;  // with '&' before the mnemonic
    Box box;           // as layout_menu_bar gives it
    bool grayed = false;
};

// Menu bar items side by side from the bar's left: text width + 2 * menu_item_padding each.
inline constexpr int menu_item_padding = 7;
int menu_bar_item_width(std::string_view text);
std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<std::string>& texts);
// The bar with its line underneath; `highlighted` is an index into items, -1 for none.
void paint_menu_bar(Framebuffer& fb, const Region& clip, const Box& bar, const std::vector<MenuBarItem>& items,
                    int highlighted);

// ---- Pop-up menus ----

struct PopupItem {
    std::string text;  // '&' before the mnemonic; "\t" before a shortcut shown in its own column
    bool separator = false;
    bool grayed = false;
    bool checked = false;
};

inline constexpr int popup_item_height = 18;
inline constexpr int popup_separator_height = 8;
// The menu box (its border included) when it opens with its top left at (x, y), and where each item lies.
Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items);
std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items);
void paint_popup_menu(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<PopupItem>& items,
                      int highlighted);

}  // namespace win16::look
