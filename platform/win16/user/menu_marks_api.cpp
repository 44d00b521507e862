// The check marks of menu items: the room the system gives a mark, and a program's own bitmaps
// for an item checked and unchecked.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "look.h"
#include "menu.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

// A mark is drawn in the middle of the margin on an item's left, as high as it is wide.
constexpr int kMarkWidth = look::popup_check_margin, kMarkHeight = look::popup_check_margin;

bool bitmap_or_none(HBITMAP h) { return !h || Gdi::get().object_of(HGDIOBJ(h), GdiObject::Kind::Bitmap); }

}  // namespace

DWORD WINAPI GetMenuCheckMarkDimensions(void) {
    ApiCall call("GetMenuCheckMarkDimensions", [] { return std::string(); });
    const DWORD size = MAKELONG(kMarkWidth, kMarkHeight);
    return call.returns(size, fmt::hex8(size));
}

// NULL for both bitmaps gives the item the system's check mark again.
BOOL WINAPI SetMenuItemBitmaps(HMENU hmenu, UINT idItem, UINT fuFlags, HBITMAP hbmUnchecked, HBITMAP hbmChecked) {
    ApiCall call("SetMenuItemBitmaps", [&] {
        return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " +
               (fuFlags & MF_BYPOSITION ? "MF_BYPOSITION" : "MF_BYCOMMAND") + ", " + fmt::handle(hbmUnchecked) + ", " +
               fmt::handle(hbmChecked);
    });
    Menu* m = hmenu ? User::get().menus.find(hmenu.value) : nullptr;
    auto [menu, index] = find_menu_item(m, idItem, fuFlags & MF_BYPOSITION);
    if (call.failing() || !menu || !bitmap_or_none(hbmUnchecked) || !bitmap_or_none(hbmChecked))
        return call.returns<BOOL>(FALSE, "0");
    MenuItem& item = menu->items[index];
    item.unchecked_mark = hbmUnchecked;
    item.checked_mark = hbmChecked;
    return call.returns<BOOL>(TRUE, "1");
}
