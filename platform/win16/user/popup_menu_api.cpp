// GetSystemMenu, which gives a window a system menu of its own to change, and TrackPopupMenu,
// a floating pop-up anywhere on the screen.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "menu.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

constexpr fmt::Name kTrackFlags[] = {
    {TPM_CENTERALIGN, "TPM_CENTERALIGN"}, {TPM_RIGHTALIGN, "TPM_RIGHTALIGN"}, {TPM_RIGHTBUTTON, "TPM_RIGHTBUTTON"}};

// TPM_LEFTALIGN is zero, so no table entry can stand for it; a result of "0" is how its absence
// from the flags shows.
std::string track_flags(UINT f) {
    std::string s = fmt::flags(f, kTrackFlags);
    return s == "0" ? "TPM_LEFTALIGN" : s;
}

}  // namespace

// A window gets its own menu on the first call without fRevert, and later calls return that same
// handle until a revert drops it. A revert returns NULL even when it succeeds.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL fRevert) {
    ApiCall call("GetSystemMenu", [&] { return fmt::handle(hwnd) + ", " + (fRevert ? "TRUE" : "FALSE"); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns(HMENU{}, "NULL");
    if (fRevert) {  // back to the system's own; the copy goes
        // The exchange empties the field before the menu is destroyed, so the window does not keep
        // a pointer to it, and the next call without fRevert makes a new copy.
        destroy_menu(std::exchange(w->own_system_menu, nullptr));
        return call.returns(HMENU{}, "NULL");
    }
    if (!w->own_system_menu) {
        auto copy = std::make_unique<Menu>();
        copy->items = system_menu()->items;
        // Taken before the move below empties copy; from then on the menu table owns the object
        // and the window only points to it.
        Menu* m = copy.get();
        m->handle = HMENU(User::get().menus.add(std::move(copy)));
        if (!m->handle) return call.returns(HMENU{}, "NULL");
        w->own_system_menu = m;
    }
    return call.returns(w->own_system_menu->handle, fmt::handle(w->own_system_menu->handle));
}

BOOL WINAPI TrackPopupMenu(HMENU hmenu, UINT fuFlags, int x, int y, int nReserved, HWND hwnd, const RECT FAR* lprc) {
    ApiCall call("TrackPopupMenu", [&] {
        return fmt::handle(hmenu) + ", " + track_flags(fuFlags) + ", " + fmt::integer(x) + ", " + fmt::integer(y) + ", " +
               fmt::integer(nReserved) + ", " + fmt::handle(hwnd) + ", " +
               (lprc && readable(lprc, sizeof(RECT)) ? fmt::rect(*lprc) : fmt::pointer(lprc));
    });
    User& u = User::get();
    Window* owner = u.window(hwnd);
    Menu* menu = hmenu ? u.menus.find(hmenu.value) : nullptr;
    // An unknown window, a zero or unknown menu handle, or a menu without items ends the call with
    // FALSE before anything is tracked.
    if (call.failing() || !owner || !menu || menu->items.empty()) return call.returns<BOOL>(FALSE, "0");
    track_popup_menu(owner, menu, x, y, fuFlags);
    // TRUE says that the menu was tracked, not that an item was chosen.
    return call.returns<BOOL>(TRUE, "1");
}
