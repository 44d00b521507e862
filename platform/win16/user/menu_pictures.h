// What USER draws of a pop-up's items over the look's background: bitmap items, the program's
// check-mark bitmaps (SetMenuItemBitmaps), and the items their owner draws (WM_MEASUREITEM once,
// before the pop-up first shows; WM_DRAWITEM for the whole item, or for a change of selection).
#pragma once

#include <windows.h>

#include "drivers/display/framebuffer.h"
#include "look.h"
#include "menu.h"

#include <optional>
#include <utility>

namespace win16 {

// A bitmap's width and height; nullopt for a handle that is no bitmap.
std::optional<std::pair<int, int>> bitmap_size(HBITMAP h);
// A bitmap drawn with its top left at (x, y): a monochrome one in black on the menu's colour
// (the highlight colours when lit), a colour one as it is (its colours inverted when lit).
void draw_menu_bitmap(Framebuffer& fb, HBITMAP h, int x, int y, const Region& clip, bool lit);

// A bitmap as a menu bar's item shows it; nullopt for a handle that is no bitmap.
std::optional<look::MenuPicture> menu_picture(HBITMAP h);

// Whether any item of the menu is drawn by its owner.
bool has_owner_items(const Menu& menu);
// The owner is asked for the size of each owner-drawn item not yet measured.
void measure_owner_items(HWND owner, HMENU menu);
// The bitmap and check-mark bitmaps of a text or bitmap item whose box is `box` (screen).
void draw_item_pictures(Framebuffer& fb, const Region& clip, const MenuItem& item, const Box& box, bool lit);
// WM_DRAWITEM for an owner-drawn item; `box` in the DC's coordinates.
void draw_owner_item(HWND owner, HDC hdc, HMENU menu, std::size_t index, const Box& box, UINT action, bool lit);

}  // namespace win16
