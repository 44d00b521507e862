// How menus look: the items of a menu bar side by side, and pop-up menus with their check marks,
// separators and shortcut column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/display/framebuffer.h"

namespace win16::look {

// ---- The menu bar ----

// A picture in a menu item: one index a pixel into its colours, and the colours it shows in when
// highlighted.
struct MenuPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<Color> colours, lit_colours;
};

struct MenuBarItem {
    std::string text;  // with '&' before the mnemonic
    Box box;           // as layout_menu_bar gives it
    bool grayed = false;
    std::optional<MenuPicture> picture;  // a bitmap item's, shown in place of the text
};

// What the bar's layout needs of an item: its text or its picture's width, whether it starts a
// new line (MF_MENUBREAK, MF_MENUBARBREAK), and whether it and the items after it on its line
// stand at the line's right end (MF_HELP).
struct MenuBarEntry {
    std::string text;
    int picture_width = -1;  // -1: a text
    bool line_break = false;
    bool help = false;
};

// Menu bar items side by side from the bar's left: text width + 2 * menu_item_padding each.
// An item that does not fit on the line goes onto the next one, cy_menu pixels below.
inline constexpr int menu_item_padding = 7;
int menu_bar_item_width(std::string_view text);
std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<std::string>& texts);
std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<MenuBarEntry>& entries);
// How many lines the items take on a bar of that width (1 at least).
int menu_bar_lines(int width, const std::vector<MenuBarEntry>& entries);
// The bar with its line underneath; `highlighted` is an index into items, -1 for none.
void paint_menu_bar(Framebuffer& fb, const Region& clip, const Box& bar, const std::vector<MenuBarItem>& items,
                    int highlighted);

// ---- Pop-up menus ----

struct PopupItem {
    std::string text;  // '&' before the mnemonic; "\t" before a shortcut shown in its own column
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    // In place of a text, something USER draws over the item's background: a bitmap (with the
    // check-mark margin beside it) or the whole item drawn by its owner. Its size, -1 for a text.
    enum class Content { Text, Picture, Owner } content = Content::Text;
    int width = -1, height = -1;
    bool own_marks = false;     // the program's check-mark bitmaps stand in for the check mark
    bool column_break = false;  // the item starts a new column (MF_MENUBREAK, MF_MENUBARBREAK)
    bool column_line = false;   // ... with a line between the columns (MF_MENUBARBREAK)
    bool cascade = false;       // the item opens a pop-up of its own: an arrow on its right
};

inline constexpr int popup_item_height = 18;
inline constexpr int popup_separator_height = 8;
// The margin on an item's left where its check mark is drawn, and the mark's size.
inline constexpr int popup_check_margin = 14;
inline constexpr int check_mark_width = 8, check_mark_height = 7;
// The menu box (its border included) when it opens with its top left at (x, y), and where each item lies.
Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items);
std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items);
void paint_popup_menu(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<PopupItem>& items,
                      int highlighted);

}  // namespace win16::look
