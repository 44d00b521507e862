// The menu-building API: menus made, changed and queried at run time by handle. An item is
// named by its command id (MF_BYCOMMAND, searched through the pop-ups too) or by its position
// (MF_BYPOSITION). A menu holds no pop-up that holds it, so every walk ends.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "frame.h"
#include "menu.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>
#include <utility>

using namespace win16;

namespace {

// Creates, edits, queries and destroys menus by handle. The exported functions open an ApiCall
// with the text of their arguments, resolve the handle through menu_of, and mostly work on the
// item that locate finds. Items and windows point at menus in User's table without owning them, so
// new links are refused when the menu already has a holder or would contain its own parent.
// Destroying goes through destroy_tree, which clears the pointers to a menu before its table entry
// goes.
constexpr fmt::Name kMenuFlags[] = {
    {MF_GRAYED, "MF_GRAYED"},       {MF_DISABLED, "MF_DISABLED"},   {0x0004, "MF_BITMAP"},
    {MF_CHECKED, "MF_CHECKED"},     {MF_POPUP, "MF_POPUP"},         {MF_MENUBARBREAK, "MF_MENUBARBREAK"},
    {MF_MENUBREAK, "MF_MENUBREAK"}, {MF_HILITE, "MF_HILITE"},       {0x0100, "MF_OWNERDRAW"},
    {0x0200, "MF_USECHECKBITMAPS"}, {0x0400, "MF_BYPOSITION"},      {MF_SEPARATOR, "MF_SEPARATOR"},
    {0x4000, "MF_HELP"},
};

// The bits an item keeps as its state.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE |
                            MF_SEPARATOR | MF_HELP | MF_BITMAP | MF_OWNERDRAW;
// The recursive walks start at depth 0 and give up past this one, so they visit at most 17 levels.
constexpr int kMaxDepth = 16;

// Callers take null as "no such menu", for a zero handle as for one the table does not know.
Menu* menu_of(HMENU h) { return h ? User::get().menus.find(h.value) : nullptr; }

std::string shown_flags(UINT f) { return fmt::flags(f, kMenuFlags); }

// A position counts in `m` alone, while an id is searched depth first: a pop-up's contents come
// before the items after it. With id 5 both inside the first pop-up and on the bar behind it, the
// one in the pop-up is found. The returned menu is the one that directly holds the item, which may
// not be the one passed in.
std::pair<Menu*, std::size_t> locate(Menu* m, UINT item, UINT flags, int depth = 0) {
    if (!m || depth > kMaxDepth) return {nullptr, 0};
    if (flags & MF_BYPOSITION) return item < m->items.size() ? std::pair{m, std::size_t(item)} : std::pair{nullptr, std::size_t(0)};
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.popup) {
            auto found = locate(it.popup, item, flags, depth + 1);
            if (found.first) return found;
        } else if (it.id == item && !(it.flags & MF_SEPARATOR)) {
            // Separators made here have id 0, so without the flag test a search for id 0 could
            // stop at one. An item that opens a pop-up never matches by its own id.
            return {m, i};
        }
    }
    return {nullptr, 0};
}

}  // namespace

std::pair<Menu*, std::size_t> win16::find_menu_item(Menu* m, UINT item, UINT flags) { return locate(m, item, flags); }

namespace {

// Whether `inner` is `outer` or lies somewhere within it.
bool holds(const Menu* outer, const Menu* inner, int depth = 0) {
    // A menu counts as holding itself, which is what keeps it from being added to itself.
    if (outer == inner) return true;
    if (!outer || depth > kMaxDepth) return false;
    for (const MenuItem& it : outer->items)
        if (it.popup && holds(it.popup, inner, depth + 1)) return true;
    return false;
}

// Whether a window's bar or an item's pop-up is this menu: it then has its one owner already.
bool in_use(const Menu* m) {
    for (const auto& [h, w] : User::get().windows)
        if (w->menu == m) return true;
    // The whole table is scanned because a menu keeps no link back to its holder.
    for (const auto& [h, other] : User::get().menus)
        for (const MenuItem& it : other->items)
            if (it.popup == m) return true;
    return false;
}

// The item that flags, id and text describe, or nothing when the program passed what cannot
// be an item (a bitmap that is none; a pop-up must be a menu that would not hold its own parent).
// A bitmap item's handle and an owner-drawn item's value come in place of the text's pointer.
std::optional<MenuItem> new_item(Menu* parent, UINT flags, UINT id, LPCSTR text) {
    MenuItem item;
    // MF_POPUP and MF_BYPOSITION are not state bits and drop out here; MF_POPUP is put back below
    // once the pop-up has been accepted.
    item.flags = flags & kStateBits;
    // A separator ignores id and text, and returns before MF_POPUP is looked at, so it takes up no
    // menu. Its picture flags are cleared because no bitmap or owner value is stored for it.
    if (flags & MF_SEPARATOR) {
        item.flags &= ~UINT(MF_BITMAP | MF_OWNERDRAW);
        return item;
    }
    // The pointer's bits serve as a number for two kinds of item: a bitmap handle is the low word,
    // so 0x00000123 gives handle 0x0123, and an owner-drawn item keeps all 32 bits.
    const auto value = DWORD(reinterpret_cast<std::uintptr_t>(text));
    // Both kinds would claim the same argument, so the pair is refused.
    if ((flags & MF_BITMAP) && (flags & MF_OWNERDRAW)) return std::nullopt;
    if (flags & MF_BITMAP) {
        item.bitmap = HBITMAP(LOWORD(value));
        if (!Gdi::get().object_of(HGDIOBJ(item.bitmap), GdiObject::Kind::Bitmap)) return std::nullopt;
    } else if (flags & MF_OWNERDRAW) {
        item.data = value;
    } else {
        // The pointer is checked before the string is read from it. The item then holds its own
        // copy, and the program may reuse its buffer.
        if (!text || !readable_string(text)) return std::nullopt;
        item.text = text;
    }
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the pop-up's handle, so item.id stays 0.
        Menu* popup = menu_of(HMENU(WORD(id)));
        // Refusing a pop-up that contains the parent keeps the tree free of cycles; refusing one
        // in use keeps a single holder, so that destroying one tree cannot take a pop-up out of
        // another.
        if (!popup || holds(popup, parent) || in_use(popup)) return std::nullopt;
        item.flags |= MF_POPUP;
        item.popup = popup;
    } else {
        item.id = WORD(id);
    }
    return item;
}

// Formats the text argument for the trace. With these flags it is a number and must not be read as
// a string; otherwise an unreadable pointer is shown as a pointer.
std::string text_arg(UINT flags, LPCSTR text) {
    if (flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) return fmt::lparam(LPARAM(reinterpret_cast<std::uintptr_t>(text)));
    return readable_string(text) ? fmt::string(text) : fmt::pointer(text);
}

// Every window whose bar this menu is, and every item that opens it, lets go of it.
void detach(Menu* m) {
    for (const auto& [h, w] : User::get().windows)
        if (w->menu == m) w->menu = nullptr;
    for (const auto& [h, other] : User::get().menus)
        for (MenuItem& it : other->items)
            if (it.popup == m) {
                // The item itself stays in its menu with its text. Pointer and flag are cleared
                // together, since some code tests one and some the other.
                it.popup = nullptr;
                it.flags &= ~UINT(MF_POPUP);
            }
}

// The menu and its pop-ups, each once, detached first so that nothing holds them.
void destroy_tree(Menu* m, int depth = 0) {
    if (!m || depth > kMaxDepth) return;
    // Handles are kept instead of pointers because the items vanish with the menu. Each is looked
    // up again later, and one that no longer resolves ends the recursion at once.
    std::vector<HMENU> popups;
    for (const MenuItem& it : m->items)
        if (it.popup) popups.push_back(it.popup->handle);
    // This must come before the removal: windows and items hold plain pointers to the menu, which
    // would dangle afterwards.
    detach(m);
    User::get().menus.remove(m->handle.value);
    for (HMENU h : popups) destroy_tree(menu_of(h), depth + 1);
}

// CreateMenu and CreatePopupMenu make the same empty Menu; only the name given to the trace
// differs.
HMENU create(const char* name) {
    ApiCall call(name, [] { return std::string(); });
    if (call.failing()) return call.returns(HMENU{}, "NULL");
    auto m = std::make_unique<Menu>();
    // The pointer is taken before the move, which leaves `m` empty. The handle is known only once
    // the table has the menu.
    Menu* p = m.get();
    p->handle = HMENU(User::get().menus.add(std::move(m)));
    return call.returns(p->handle, fmt::handle(p->handle));
}

// InsertMenu and AppendMenu: the new item before the one named, or at the end.
BOOL insert(Menu* m, UINT before, UINT flags, UINT id, LPCSTR text, bool at_end) {
    // The end is the default place, used for an append, for position 0xFFFF and for a position
    // past the last item.
    std::size_t index = m ? m->items.size() : 0;
    if (!at_end && !((flags & MF_BYPOSITION) && before == 0xFFFF)) {
        auto [where, i] = locate(m, before, flags);
        if (!where) {
            // An unknown id fails, but an unknown position appends: in a menu of 3 items, position
            // 7 inserts at index 3, while id 7 without a match returns FALSE.
            if (!(flags & MF_BYPOSITION)) return FALSE;
        } else {
            // An id found inside a pop-up moves the insertion into that pop-up, which also becomes
            // the parent for new_item's containment check.
            m = where;
            index = i;
        }
    }
    // A null menu gets this far when appending or inserting by position.
    if (!m) return FALSE;
    auto item = new_item(m, flags, id, text);
    if (!item) return FALSE;
    m->items.insert(m->items.begin() + std::ptrdiff_t(index), std::move(*item));
    return TRUE;
}

// ModifyMenu: the item named becomes the new one; a pop-up it had is destroyed, as DeleteMenu would.
BOOL modify(Menu* menu, UINT item_id, UINT flags, UINT id, LPCSTR text) {
    auto [m, i] = locate(menu, item_id, flags);
    // The replacement is complete before the old item is touched, so a refused one leaves the menu
    // as it was.
    std::optional<MenuItem> item = m ? new_item(m, flags, id, text) : std::nullopt;
    if (!item) return FALSE;
    Menu* old_popup = m->items[i].popup;
    // The whole item is replaced, including its check-mark bitmaps and measured size, so an
    // owner-drawn replacement will be measured anew.
    m->items[i] = std::move(*item);
    // The old pop-up is destroyed only after the item has stopped pointing to it.
    if (old_popup && old_popup != m->items[i].popup) destroy_tree(old_popup);
    return TRUE;
}

// DeleteMenu (destroying the item's pop-up) and RemoveMenu (keeping it).
BOOL take(Menu* menu, UINT item_id, UINT flags, bool destroy) {
    auto [m, i] = locate(menu, item_id, flags);
    if (!m) return FALSE;
    // The pointer is copied out before erase destroys the item. When it is not destroyed, the
    // pop-up stays in the table without a holder, so its handle remains good and it can be
    // attached again.
    Menu* popup = m->items[i].popup;
    m->items.erase(m->items.begin() + std::ptrdiff_t(i));
    if (destroy && popup) destroy_tree(popup);
    return TRUE;
}

}  // namespace

HMENU WINAPI CreateMenu(void) { return create("CreateMenu"); }
HMENU WINAPI CreatePopupMenu(void) { return create("CreatePopupMenu"); }

BOOL WINAPI DestroyMenu(HMENU hmenu) {
    ApiCall call("DestroyMenu", [&] { return fmt::handle(hmenu); });
    Menu* m = menu_of(hmenu);
    if (call.failing() || !m) return call.returns<BOOL>(FALSE, "0");
    // A window that had this menu as its bar loses it here, but its frame is not repainted by this
    // call.
    destroy_tree(m);
    return call.returns<BOOL>(TRUE, "1");
}

BOOL WINAPI AppendMenu(HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    ApiCall call("AppendMenu", [&] {
        return fmt::handle(hmenu) + ", " + shown_flags(fuFlags) + ", " + fmt::wparam(idNewItem) + ", " + text_arg(fuFlags, lpszNewItem);
    });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = insert(menu_of(hmenu), 0, fuFlags & ~UINT(0x0400), idNewItem, lpszNewItem, true);
    return call.returns(r, fmt::integer(r));
}

BOOL WINAPI InsertMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    ApiCall call("InsertMenu", [&] {
        return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " + shown_flags(fuFlags) + ", " + fmt::wparam(idNewItem) +
               ", " + text_arg(fuFlags, lpszNewItem);
    });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = insert(menu_of(hmenu), idItem, fuFlags, idNewItem, lpszNewItem, false);
    return call.returns(r, fmt::integer(r));
}

BOOL WINAPI ModifyMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
    ApiCall call("ModifyMenu", [&] {
        return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " + shown_flags(fuFlags) + ", " + fmt::wparam(idNewItem) +
               ", " + text_arg(fuFlags, lpszNewItem);
    });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = modify(menu_of(hmenu), idItem, fuFlags, idNewItem, lpszNewItem);
    return call.returns(r, fmt::integer(r));
}

namespace {

// The shared body of DeleteMenu and RemoveMenu, which differ only in the name traced and in
// `destroy`.
BOOL take_item(const char* name, HMENU hmenu, UINT idItem, UINT fuFlags, bool destroy) {
    ApiCall call(name, [&] { return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " + shown_flags(fuFlags); });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = take(menu_of(hmenu), idItem, fuFlags, destroy);
    return call.returns(r, fmt::integer(r));
}

}  // namespace

BOOL WINAPI DeleteMenu(HMENU hmenu, UINT idItem, UINT fuFlags) { return take_item("DeleteMenu", hmenu, idItem, fuFlags, true); }
BOOL WINAPI RemoveMenu(HMENU hmenu, UINT idItem, UINT fuFlags) { return take_item("RemoveMenu", hmenu, idItem, fuFlags, false); }

BOOL WINAPI CheckMenuItem(HMENU hmenu, UINT idCheckItem, UINT fuCheck) {
    ApiCall call("CheckMenuItem", [&] { return fmt::handle(hmenu) + ", " + fmt::integer(idCheckItem) + ", " + shown_flags(fuCheck); });
    // One argument carries both how the item is named and its new state.
    auto [m, i] = locate(menu_of(hmenu), idCheckItem, fuCheck);
    // Failure is -1 because 0 already means that the item was unchecked.
    if (call.failing() || !m) return call.returns<BOOL>(-1, "-1");
    UINT& f = m->items[i].flags;
    BOOL was = BOOL(f & MF_CHECKED);
    // Only the check bit changes. An item that is checked and grayed (0x0009), given 0, becomes
    // 0x0001, and the call returns the old bit, 0x0008.
    f = (f & ~UINT(MF_CHECKED)) | (fuCheck & MF_CHECKED);
    return call.returns(was, was ? "MF_CHECKED" : "MF_UNCHECKED");
}

BOOL WINAPI EnableMenuItem(HMENU hmenu, UINT idEnableItem, UINT fuEnable) {
    ApiCall call("EnableMenuItem", [&] { return fmt::handle(hmenu) + ", " + fmt::integer(idEnableItem) + ", " + shown_flags(fuEnable); });
    auto [m, i] = locate(menu_of(hmenu), idEnableItem, fuEnable);
    if (call.failing() || !m) return call.returns<BOOL>(-1, "-1");
    UINT& f = m->items[i].flags;
    // The two bits are replaced as a pair: a grayed item (1) given MF_DISABLED (2) ends with 2
    // alone, and the call returns 1. Giving neither bit enables the item.
    const UINT mask = MF_GRAYED | MF_DISABLED;
    BOOL was = BOOL(f & mask);
    f = (f & ~mask) | (fuEnable & mask);
    return call.returns(was, was ? shown_flags(UINT(was)) : "MF_ENABLED");
}

UINT WINAPI GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags) {
    ApiCall call("GetMenuState", [&] { return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " + shown_flags(fuFlags); });
    auto [m, i] = locate(menu_of(hmenu), idItem, fuFlags);
    if (!m) return call.returns<UINT>(0xFFFF, "-1");
    // For an item with a pop-up the high byte is taken by the count, so flags above 0xFF, such as
    // MF_OWNERDRAW, are not reported. A pop-up of 3 items without other flags gives 0x0310; the
    // count wraps at 256.
    const MenuItem& it = m->items[i];
    // A pop-up's count of items in the high byte, its flags in the low one.
    UINT state = it.popup ? UINT((it.popup->items.size() & 0xFF) << 8 | MF_POPUP | (it.flags & 0xFF)) : UINT(it.flags & kStateBits);
    return call.returns(state, fmt::hex4(state));
}

int WINAPI GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags) {
    ApiCall call("GetMenuString", [&] {
        return fmt::handle(hmenu) + ", " + fmt::integer(idItem) + ", " + (lpsz ? "&buffer" : "NULL") + ", " + fmt::integer(cbMax) +
               ", " + shown_flags(fuFlags);
    });
    auto [m, i] = locate(menu_of(hmenu), idItem, fuFlags);
    // A size of zero or less must be refused before the cast, which would turn a negative one into
    // a huge length. The whole buffer has to be writable, even when the text is shorter.
    if (call.failing() || !m || cbMax <= 0 || !writable(lpsz, std::size_t(cbMax))) return call.returns(0, "0");
    const std::string& text = m->items[i].text;
    // One byte is kept for the terminator: with cbMax 5, "&Open" is cut to "&Ope" and 4 is
    // returned. An item without text returns 0, the same as a failure.
    std::size_t n = std::min(text.size(), std::size_t(cbMax - 1));
    std::memcpy(lpsz, text.data(), n);
    lpsz[n] = '\0';
    return call.returns(int(n), fmt::integer(long(n)) + ", " + fmt::literal({lpsz, n}));
}

UINT WINAPI GetMenuItemID(HMENU hmenu, int nPos) {
    ApiCall call("GetMenuItemID", [&] { return fmt::handle(hmenu) + ", " + fmt::integer(nPos); });
    Menu* m = menu_of(hmenu);
    // An item that opens a pop-up has no command id to give and answers like a position out of
    // range. The sign is tested before the cast to an unsigned index.
    if (!m || nPos < 0 || std::size_t(nPos) >= m->items.size() || m->items[std::size_t(nPos)].popup)
        return call.returns<UINT>(0xFFFF, "-1");
    UINT id = m->items[std::size_t(nPos)].id;
    return call.returns(id, fmt::integer(id));
}

int WINAPI GetMenuItemCount(HMENU hmenu) {
    ApiCall call("GetMenuItemCount", [&] { return fmt::handle(hmenu); });
    Menu* m = menu_of(hmenu);
    // -1 tells a bad handle from an empty menu, which gives 0.
    int n = m ? int(m->items.size()) : -1;
    return call.returns(n, fmt::integer(n));
}

HMENU WINAPI GetSubMenu(HMENU hmenu, int nPos) {
    ApiCall call("GetSubMenu", [&] { return fmt::handle(hmenu) + ", " + fmt::integer(nPos); });
    Menu* m = menu_of(hmenu);
    // A position out of range and an item without a pop-up both give a null handle.
    Menu* sub = m && nPos >= 0 && std::size_t(nPos) < m->items.size() ? m->items[std::size_t(nPos)].popup : nullptr;
    HMENU h = sub ? sub->handle : HMENU{};
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI SetMenu(HWND hwnd, HMENU hmenu) {
    ApiCall call("SetMenu", [&] { return fmt::handle(hwnd) + ", " + fmt::handle(hmenu); });
    Window* w = User::get().window(hwnd);
    Menu* m = menu_of(hmenu);
    // A zero handle takes the bar away, but any other must name a menu. The window's present menu
    // may be set again, though in_use would report it; one held elsewhere is refused, and so is a
    // child window.
    if (call.failing() || !w || w->is_child() || (hmenu && (!m || (m != w->menu && in_use(m))))) return call.returns<BOOL>(FALSE, "0");
    // The previous menu is not destroyed: it stays in the table without a holder.
    w->menu = m;
    // The frame changes: the client area is worked out again, and the frame painted.
    set_window_rect(w, w->rect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The window is looked up again by handle, as changing its rectangle may have led to its
    // destruction.
    if ((w = User::get().window(hwnd))) paint_frame(w);
    return call.returns<BOOL>(TRUE, "1");
}

void WINAPI DrawMenuBar(HWND hwnd) {
    ApiCall call("DrawMenuBar", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    if (w && w->menu && !w->is_child()) {
        // Items that now take more lines of the bar, or fewer, change the client area.
        if (Frame(w).client() != w->client) set_window_rect(w, w->rect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        if ((w = User::get().window(hwnd))) paint_frame(w);
    }
    call.done();
}

BOOL WINAPI HiliteMenuItem(HWND hwnd, HMENU hmenu, UINT idHiliteItem, UINT fuHilite) {
    ApiCall call("HiliteMenuItem", [&] {
        return fmt::handle(hwnd) + ", " + fmt::handle(hmenu) + ", " + fmt::integer(idHiliteItem) + ", " +
               shown_flags(fuHilite);
    });
    Window* w = User::get().window(hwnd);
    Menu* m = menu_of(hmenu);
    // Only the items of the window's own menu bar are inverted.
    auto [menu, index] = locate(m, idHiliteItem, fuHilite & MF_BYPOSITION);
    // locate also searches pop-ups, so an id found in one gives a menu other than `m` and is
    // refused.
    if (call.failing() || !w || !m || w->menu != m || menu != m) return call.returns<BOOL>(FALSE, "0");
    UINT& flags = m->items[index].flags;
    // Outside menu tracking, menu_bar_highlight reports the first bar item with this bit. Other
    // items are not cleared here, so the caller has to unhighlight the previous one.
    flags = UINT(fuHilite & MF_HILITE ? flags | MF_HILITE : flags & ~MF_HILITE);
    paint_frame(w);
    return call.returns<BOOL>(TRUE, "1");
}

BOOL WINAPI ChangeMenu(HMENU hmenu, UINT idChangeItem, LPCSTR lpszNewItem, UINT idNewItem, UINT fuFlags) {
    static const fmt::Name operations[] = {{MF_APPEND, "MF_APPEND"}, {MF_DELETE, "MF_DELETE"}, {MF_CHANGE, "MF_CHANGE"},
                                           {MF_REMOVE, "MF_REMOVE"}};
    // The operation is one bit, tested in this order; the rest are the item's flags.
    UINT operation = fuFlags & MF_APPEND ? MF_APPEND : fuFlags & MF_DELETE ? MF_DELETE
                   : fuFlags & MF_REMOVE ? MF_REMOVE : fuFlags & MF_CHANGE ? MF_CHANGE : 0;
    // Once the operation's bit is gone, what is left says how the item is named and what it looks
    // like. If several operation bits are set, the first one tested wins and the others stay in
    // the flags.
    UINT flags = UINT(fuFlags & ~operation);
    ApiCall call("ChangeMenu", [&] {
        std::string op = operation ? fmt::named(operation, operations) : std::string("MF_INSERT");
        return fmt::handle(hmenu) + ", " + fmt::integer(idChangeItem) + ", " + text_arg(flags, lpszNewItem) + ", " +
               fmt::wparam(idNewItem) + ", " + op + (flags ? "|" + shown_flags(flags) : std::string());
    });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    Menu* m = menu_of(hmenu);
    // Without an operation bit the call inserts.
    BOOL r = operation == MF_APPEND   ? insert(m, 0, flags & ~UINT(MF_BYPOSITION), idNewItem, lpszNewItem, true)
             : operation == MF_DELETE ? take(m, idChangeItem, flags, true)
             : operation == MF_REMOVE ? take(m, idChangeItem, flags, false)
             : operation == MF_CHANGE ? modify(m, idChangeItem, flags, idNewItem, lpszNewItem)
                                      : insert(m, idChangeItem, flags, idNewItem, lpszNewItem, false);
    return call.returns(r, fmt::integer(r));
}

HMENU WINAPI LoadMenuIndirect(const void FAR* lpmit) {
    ApiCall call("LoadMenuIndirect", [&] { return fmt::pointer(lpmit); });
    // The template is read only as far as the program's memory can be read.
    std::size_t size = 0xFFFF;
    while (size && !readable(lpmit, size)) size /= 2;
    // The size tried is halved from 65535 until that much is readable, so the span usually ends
    // somewhere other than the template does. Passing false says that not all the bytes belong to
    // the template.
    Menu* m = call.failing() || !size ? nullptr : menu_from_template({static_cast<const std::uint8_t*>(lpmit), size}, false);
    return m ? call.returns(m->handle, fmt::handle(m->handle)) : call.returns(HMENU{}, "NULL");
}
