// Menus: menu bars and pop-ups loaded from a module's menu templates, the system menu, and the
// modal loop that tracks a menu while the mouse or the keyboard moves through it.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "module_descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win16 {

struct Window;
class Menu;

struct MenuItem {
    UINT flags = 0;      // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, MF_BITMAP, ...
    WORD id = 0;
    std::string text;    // with '&' before the mnemonic, '\t' before a shortcut
    Menu* popup = nullptr;
    HBITMAP bitmap;      // MF_BITMAP: the picture shown in place of a text
    DWORD data = 0;      // MF_OWNERDRAW: the program's value, given back in its records
    int owner_width = -1, owner_height = -1;  // MF_OWNERDRAW: WM_MEASUREITEM's answer, once asked
    HBITMAP unchecked_mark, checked_mark;      // SetMenuItemBitmaps: none for the system's marks
};

class Menu {
public:
    HMENU handle;
    std::vector<MenuItem> items;
};

// The item an id (MF_BYCOMMAND, searched through the pop-ups too) or a position (MF_BYPOSITION)
// names: its menu and index, or {null, 0}.
std::pair<Menu*, std::size_t> find_menu_item(Menu* m, UINT item, UINT flags);

Menu* load_menu(const ModuleDescriptor& module, const char* name, WORD id);
// A menu and its pop-ups from a menu template's bytes (all of them its own when `whole`); null
// for a template that is none.
Menu* menu_from_template(std::span<const std::uint8_t> bytes, bool whole = true);
void destroy_menu(Menu* menu);
Menu* system_menu();
// The system menu a window shows: its own copy once GetSystemMenu made one, else the shared one.
Menu* system_menu_of(const Window* w);
std::vector<std::string> menu_bar_texts(const Menu* menu);
int menu_bar_highlight(const Window* w);

// The modal loop of a menu, entered from DefWindowProc's WM_SYSCOMMAND (SC_MOUSEMENU, SC_KEYMENU).
// `start`: the bar item to open (-1: none yet), `sys`: the system menu, `key`: a mnemonic or 0.
void track_menu(Window* owner, bool sys, int start, bool by_keyboard, unsigned char key);
// The loop of a floating pop-up (TrackPopupMenu) at a point of the screen, aligned by TPM_ flags;
// its choice is posted to `owner` as WM_COMMAND.
void track_popup_menu(Window* owner, Menu* menu, int x, int y, UINT flags);

// For scripts: where an item of the menu bar lies, and an item of the open pop-up.
std::optional<Box> menu_bar_item_box(const Window* w, std::string_view text);
std::optional<Box> open_popup_item_box(std::string_view text, bool& enabled);
std::optional<Box> system_menu_box(const Window* w);

}  // namespace win16
