// Accelerator tables: LoadAccelerators gives the program's ACCELERATORS resource as a global
// block (entries of a flags byte, the key word and the command word, the last flagged 0x80), and
// TranslateAccelerator turns a key message that matches an entry into WM_COMMAND (1 in lParam's
// high word) or, for an item of the system menu, WM_SYSCOMMAND, as Windows 3.1 does: the menu is
// initialised first as though it were opened, the item's bar entry is inverted while the command
// runs (unless NOINVERT), and a grayed or disabled item sends nothing.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "menu.h"
#include "resources.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>
#include <vector>

using namespace win16;

namespace {

constexpr BYTE kVirtKey = 0x01, kNoInvert = 0x02, kShift = 0x04, kControl = 0x08, kAlt = 0x10, kLast = 0x80;

struct Accelerator {
    BYTE flags;
    WORD key;
    WORD command;
};

// The entries of a table's block; empty when the handle names no block.
std::vector<Accelerator> entries_of(HACCEL table) {
    std::vector<Accelerator> out;
    GlobalMemory& memory = Kernel::get().global();
    HGLOBAL block{table.value};
    const auto* data = static_cast<const BYTE*>(memory.lock(block));
    if (!data) return out;
    DWORD size = memory.size(block);
    for (DWORD at = 0; at + 5 <= size; at += 5) {
        const BYTE* e = data + at;
        out.push_back({e[0], WORD(e[1] | e[2] << 8), WORD(e[3] | e[4] << 8)});
        if (e[0] & kLast) break;
    }
    memory.unlock(block);
    return out;
}

// The entry a key message stands for, or null. Virtual keys match WM_KEYDOWN and WM_SYSKEYDOWN
// with exactly their Shift, Ctrl and Alt; characters match WM_CHAR, or WM_SYSCHAR when ALT.
const Accelerator* match(const std::vector<Accelerator>& table, const MSG& m) {
    const User& u = User::get();
    bool alt = (DWORD(m.lParam) >> 29) & 1;
    for (const Accelerator& a : table) {
        if (a.key != m.wParam) continue;
        if (a.flags & kVirtKey) {
            if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) continue;
            if (bool(a.flags & kShift) != u.shift || bool(a.flags & kControl) != u.control ||
                bool(a.flags & kAlt) != alt)
                continue;
            return &a;
        }
        if (m.message == (a.flags & kAlt ? WM_SYSCHAR : WM_CHAR)) return &a;
    }
    return nullptr;
}

// Where a command lies in a menu: the bar item that leads to it and the pop-ups on the way.
struct Place {
    int bar_index = -1;
    std::vector<Menu*> popups;  // outermost first; empty for an item on the bar itself
    MenuItem* item = nullptr;
};

bool find_command(Menu* menu, WORD command, Place& place, int depth = 0) {
    if (!menu || depth > 16) return false;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& it = menu->items[i];
        if (depth == 0) place.bar_index = int(i);
        if (it.popup) {
            place.popups.push_back(it.popup);
            if (find_command(it.popup, command, place, depth + 1)) return true;
            place.popups.pop_back();
        } else if (it.id == command && !(it.flags & MF_SEPARATOR)) {
            place.item = &it;
            return true;
        }
    }
    return false;
}

void set_bar_inverted(HWND hwnd, int index, bool on) {
    Window* w = User::get().window(hwnd);
    if (!w || !w->menu || index < 0 || std::size_t(index) >= w->menu->items.size()) return;
    UINT& flags = w->menu->items[std::size_t(index)].flags;
    flags = UINT(on ? flags | MF_HILITE : flags & ~MF_HILITE);
    paint_frame(w);
}

// Sends the command of a matched entry, or nothing where Windows sends nothing.
void run_command(HWND hwnd, const Accelerator& a) {
    User& u = User::get();
    Window* w = u.window(hwnd);
    if (!w) return;
    Place place;
    bool sys = false;
    Menu* bar = w->is_child() ? nullptr : w->menu;
    Menu* top = bar;
    if (!find_command(bar, a.command, place) && (w->style & WS_SYSMENU)) {
        place = {};
        sys = find_command(top = system_menu_of(w), a.command, place);
    }
    if (!place.item) {  // no menu item: the command goes as it is, also to a minimized window
        send_message(w, WM_COMMAND, a.command, MAKELPARAM(0, 1));
        return;
    }
    if (!sys && w->minimized()) return;
    // As though the menu were opened: the menu, then each pop-up on the way to the item.
    if (!u.capture) {
        send_message(w, WM_INITMENU, top->handle.value, 0);
        for (Menu* popup : place.popups) {
            if (!(w = u.window(hwnd))) return;
            send_message(w, WM_INITMENUPOPUP, popup->handle.value, MAKELPARAM(sys ? 0 : place.bar_index, sys));
        }
    }
    // The program may have changed the menu while it was initialised: look for the item again.
    if (!(w = u.window(hwnd))) return;
    place = {};
    if (!find_command(sys ? system_menu_of(w) : w->menu, a.command, place) || (place.item->flags & (MF_GRAYED | MF_DISABLED)))
        return;
    bool invert = !sys && !(a.flags & kNoInvert);
    if (invert) set_bar_inverted(hwnd, place.bar_index, true);
    if ((w = u.window(hwnd))) send_message(w, sys ? WM_SYSCOMMAND : WM_COMMAND, a.command, sys ? 0 : MAKELPARAM(0, 1));
    if (invert) set_bar_inverted(hwnd, place.bar_index, false);
}

}  // namespace

HACCEL WINAPI LoadAccelerators(HINSTANCE hinst, LPCSTR lpszTableName) {
    ApiCall call("LoadAccelerators", [&] { return fmt::handle(hinst) + ", " + fmt::resource(lpszTableName, {}); });
    Instance* inst = Kernel::get().find_instance(hinst);
    if (call.failing() || !inst || !lpszTableName ||
        (HIWORD(reinterpret_cast<std::uintptr_t>(lpszTableName)) && !readable_string(lpszTableName)))
        return call.returns(HACCEL{}, "NULL");
    const ResourceEntry* entry = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_ACCELERATOR), lpszTableName);
    HGLOBAL block = entry ? Resources::get().load(hinst, Resources::get().find(hinst, *entry)) : HGLOBAL{};
    HACCEL table{block.value};
    return call.returns(table, fmt::handle(table));
}

int WINAPI TranslateAccelerator(HWND hwnd, HACCEL haccl, LPMSG lpmsg) {
    bool readable_msg = readable(lpmsg, sizeof(MSG));
    ApiCall call("TranslateAccelerator", [&] {
        return fmt::handle(hwnd) + ", " + fmt::handle(haccl) + ", " + (readable_msg ? fmt::msg(*lpmsg) : fmt::pointer(lpmsg));
    });
    if (call.failing() || !readable_msg || !User::get().window(hwnd)) return call.returns(0, "0");
    MSG m = *lpmsg;
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN && m.message != WM_CHAR && m.message != WM_SYSCHAR)
        return call.returns(0, "0");
    std::vector<Accelerator> table = entries_of(haccl);
    const Accelerator* a = match(table, m);
    Window* w = User::get().window(hwnd);
    if (!a || !w->enabled) return call.returns(0, "0");
    run_command(hwnd, *a);
    return call.returns(1, "1");
}
