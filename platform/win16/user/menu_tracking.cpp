// The modal loop that tracks a menu while the mouse or the keyboard moves through it: the bar, its
// pop-ups and the cascades they open. Pop-ups are windows of the system's own class, with
// save-bits, so what they cover comes back without repainting when they close.
#include "menu.h"

#include "device_context.h"
#include "drivers/display/font.h"
#include "kernel.h"
#include "menu_pictures.h"
#include "screen.h"
#include "sound.h"
#include "user.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace win16 {

namespace {

std::vector<look::PopupItem> popup_items(const Menu* m) {
    std::vector<look::PopupItem> out;
    for (const MenuItem& i : m->items) {
        look::PopupItem p;
        p.text = i.text;
        p.separator = i.flags & MF_SEPARATOR;
        p.grayed = i.flags & (MF_GRAYED | MF_DISABLED);
        p.checked = i.flags & MF_CHECKED;
        p.own_marks = i.checked_mark || i.unchecked_mark;
        p.column_break = i.flags & (MF_MENUBREAK | MF_MENUBARBREAK);
        p.column_line = i.flags & MF_MENUBARBREAK;
        p.cascade = i.popup != nullptr;
        if (i.flags & MF_OWNERDRAW) {
            p.content = look::PopupItem::Content::Owner;
            p.width = std::max(i.owner_width, 0), p.height = std::max(i.owner_height, 0);
        } else if (i.flags & MF_BITMAP) {
            auto size = bitmap_size(i.bitmap);
            p.content = look::PopupItem::Content::Picture;
            p.width = size ? size->first : 0, p.height = size ? size->second : 0;
        }
        out.push_back(p);
    }
    return out;
}

bool same_text(std::string_view item, std::string_view wanted) {
    std::string shown = Font::strip_mnemonic(item);
    auto tab = shown.find('\t');
    if (tab != std::string::npos) shown.resize(tab);
    if (shown.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(shown[i])) != std::tolower(static_cast<unsigned char>(wanted[i])))
            return false;
    return true;
}

// "#n" names the item at position n (from 0, as MF_BYPOSITION counts): a bitmap or owner-drawn
// item has no text to be named by.
std::optional<std::size_t> position_named(std::string_view text) {
    if (text.size() < 2 || text[0] != '#' || text.size() > 6) return std::nullopt;
    std::size_t n = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + std::size_t(c - '0');
    }
    return n;
}

// The item a script names: by its text, else by "#n".
std::optional<std::size_t> item_named(const Menu* m, std::string_view text) {
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (!(m->items[i].flags & MF_SEPARATOR) && same_text(m->items[i].text, text)) return i;
    auto n = position_named(text);
    if (n && *n < m->items.size() && !(m->items[*n].flags & MF_SEPARATOR)) return n;
    return std::nullopt;
}

int mnemonic_index(const Menu* m, unsigned char key) {
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        char c = Font::mnemonic_of(m->items[i].text);
        if (c && std::tolower(static_cast<unsigned char>(c)) == std::tolower(key)) return int(i);
    }
    return -1;
}

// A pop-up that a cascade opened from: its menu, its window and its highlighted item (the one
// whose cascade is open).
struct OuterPopup {
    Menu* menu;
    HWND handle;
    int item;
};

// The loop's state: which bar item is open and which pop-up item is chosen; `popup` is the
// innermost pop-up open, the ones it cascades from in `outer`. Windows are held by handle, as any
// message sent may destroy them (the owner's menus go with it).
struct Tracker {
    HWND owner_handle;
    bool sys = false;
    Menu* bar = nullptr;     // null while the system menu is tracked alone
    int bar_index = -1;
    Menu* popup = nullptr;
    HWND popup_handle;
    int item = -1;
    bool done = false;
    UINT command = 0;
    bool command_sys = false;
    LPARAM command_point = 0;  // where the mouse chose the command (screen); 0 from the keyboard
    std::uint32_t opened_at = 0;
    Menu* system = nullptr;  // the owner's system menu
    bool floating = false;   // a TrackPopupMenu pop-up: no bar, no system menu
    bool right_button = true;  // the right button chooses too (TPM_RIGHTBUTTON)
    std::vector<OuterPopup> outer;  // outermost first

    // The menu a pop-up window shows and its highlighted item, or null.
    Menu* menu_of(HWND window, int& highlighted) const {
        if (popup && window == popup_handle) return highlighted = item, popup;
        for (const OuterPopup& o : outer)
            if (o.handle == window) return highlighted = o.item, o.menu;
        return nullptr;
    }

    Window* owner() const { return User::get().window(owner_handle); }
    Window* popup_window() const { return popup_handle ? User::get().window(popup_handle) : nullptr; }
    // After a message sent to the owner: whether the owner is still there; else the loop ends.
    bool owner_lives() {
        if (owner()) return true;
        done = true;
        command = 0;
        bar = popup = nullptr;
        return false;
    }
};
Tracker* g_tracker = nullptr;

// What the look leaves to USER of the open pop-up's items `which` (all of them when empty): their
// bitmaps, and the owner's drawing of its items (with `action`) in `hdc`, a DC of the pop-up's.
void draw_item_extras(HWND popup, HDC hdc, UINT action, std::initializer_list<int> which) {
    Window* pw = User::get().window(popup);
    int highlighted = -1;
    Menu* shown = g_tracker ? g_tracker->menu_of(popup, highlighted) : nullptr;
    if (!pw || !shown) return;
    const HMENU menu = shown->handle;
    const HWND owner = g_tracker->owner_handle;
    const std::vector<Box> boxes = look::layout_popup_menu(pw->rect, popup_items(shown));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (which.size() && std::find(which.begin(), which.end(), int(i)) == which.end()) continue;
        // The owner's drawing may close the menu or change it: each item is looked up again.
        if (!(pw = User::get().window(popup)) || !g_tracker || !(shown = g_tracker->menu_of(popup, highlighted)) ||
            shown->handle != menu || i >= shown->items.size())
            return;
        const MenuItem& item = shown->items[i];
        const bool lit = int(i) == highlighted;
        if (item.flags & MF_OWNERDRAW)
            draw_owner_item(owner, hdc, menu, i, boxes[i].offset(-pw->client.left, -pw->client.top), action, lit);
        else if (!(item.flags & MF_SEPARATOR))
            draw_item_pictures(Screen::get().framebuffer(), visible_region(pw, false), item, boxes[i], lit);
    }
}

LRESULT CALLBACK popup_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    int highlighted = -1;
    const Menu* shown = g_tracker ? g_tracker->menu_of(hwnd, highlighted) : nullptr;
    if (msg == WM_PAINT && w && shown) {
        PAINTSTRUCT ps;
        HDC hdc = begin_paint(w, ps);
        look::paint_popup_menu(Screen::get().framebuffer(), visible_region(w, false), w->rect, popup_items(shown),
                               highlighted);
        draw_item_extras(hwnd, hdc, ODA_DRAWENTIRE, {});
        if ((w = User::get().window(hwnd))) end_paint(w, ps);
        return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return default_window_proc(w, msg, wp, lp);
}

const char* popup_class() {
    static bool registered = false;
    if (!registered) {
        User::get().classes.add_system("#32768", CS_SAVEBITS, popup_proc, nullptr);
        registered = true;
    }
    return "#32768";
}

void repaint_bar(Tracker& t) {
    if (Window* owner = t.owner()) paint_frame(owner);
}

void close_innermost(Tracker& t) {
    if (Window* p = t.popup_window()) destroy_window(p);
    t.popup_handle = {};
    t.popup = nullptr;
    t.item = -1;
}

// Closes the innermost cascade: the pop-up it opened from is the loop's again, its item still lit.
void close_cascade(Tracker& t) {
    close_innermost(t);
    if (t.outer.empty()) return;
    const OuterPopup up = t.outer.back();
    t.outer.pop_back();
    if (!User::get().window(up.handle)) return;
    t.popup = up.menu, t.popup_handle = up.handle, t.item = up.item;
}

// Closes every pop-up open, the cascades first.
void close_popup(Tracker& t) {
    while (!t.outer.empty()) close_cascade(t);
    close_innermost(t);
}

// The flags of WM_MENUSELECT beside an item's own: highlighted, in the system menu, by the mouse.
UINT select_flags(const Tracker& t, bool by_mouse) {
    return MF_HILITE | (t.sys ? MF_SYSMENU : 0) | (by_mouse ? MF_MOUSESELECT : 0);
}

// The items that lose and gain the highlight painted again; an owner-drawn one is the owner's to
// paint again (ODA_SELECT).
void repaint_items(Tracker& t, int before, int now) {
    Window* pw = t.popup_window();
    if (!pw || !t.popup) return;
    const HWND popup = pw->handle;
    const std::vector<look::PopupItem> items = popup_items(t.popup);
    const std::vector<Box> boxes = look::layout_popup_menu(pw->rect, items);
    const Region visible = visible_region(pw, false);
    for (int i : {before, now})
        if (i >= 0 && std::size_t(i) < boxes.size())
            look::paint_popup_menu(Screen::get().framebuffer(), look::clip_to(visible, boxes[std::size_t(i)]), pw->rect, items, now);
    HDC hdc = get_window_dc(pw, true);
    draw_item_extras(popup, hdc, ODA_SELECT, {before, now});
    Gdi::get().delete_dc(hdc);
}

void select_item(Tracker& t, int index, bool by_mouse) {
    if (t.item == index) return;
    const int before = t.item;
    t.item = index;
    if (t.popup && has_owner_items(*t.popup)) repaint_items(t, before, index);
    else if (Window* pw = t.popup_window()) paint_frame(pw), invalidate(pw, nullptr, false), update_window(pw);
    if (index >= 0 && t.popup) {
        const MenuItem& i = t.popup->items[std::size_t(index)];
        UINT flags = (i.flags & ~UINT(MF_SEPARATOR)) | select_flags(t, by_mouse);
        send_message(t.owner(), WM_MENUSELECT, i.popup ? i.popup->handle.value : i.id,
                     MAKELPARAM(flags, t.popup->handle.value));
        t.owner_lives();
    }
}

int step_item(const Menu* m, int from, int dir) {
    int n = int(m->items.size());
    for (int k = 1; k <= n; ++k) {
        int i = ((from < 0 ? (dir > 0 ? -1 : 0) : from) + dir * k + n * 2) % n;
        if (!(m->items[std::size_t(i)].flags & MF_SEPARATOR)) return i;
    }
    return -1;
}

// Highlights an item of the bar (or the system-menu box with `sys`) and tells the owner.
void select_bar_item(Tracker& t, bool sys, int bar_index, bool by_mouse) {
    t.sys = sys;
    t.bar_index = sys ? -1 : bar_index;
    repaint_bar(t);
    Window* owner = t.owner();
    if (!owner) return;
    if (sys) {
        Menu* sm = t.system;
        send_message(owner, WM_MENUSELECT, sm->handle.value,
                     MAKELPARAM(MF_POPUP | select_flags(t, by_mouse), sm->handle.value));
    } else {
        const MenuItem& i = t.bar->items[std::size_t(bar_index)];
        send_message(owner, WM_MENUSELECT, i.popup ? i.popup->handle.value : i.id,
                     MAKELPARAM((i.popup ? MF_POPUP : 0) | select_flags(t, by_mouse), t.bar->handle.value));
    }
    t.owner_lives();
}

// `flip_left`: for a cascade, the parent's left edge, where it opens instead when the right has no room.
void show_popup(Tracker& t, Menu* menu, Box anchor, int index, bool sys, bool by_mouse, UINT align,
                std::optional<int> flip_left = std::nullopt);

// Opens the pop-up of a bar item (or the system menu): the item is highlighted first, then the
// pop-up is initialised and shown. From the keyboard, its first item is highlighted too.
void open_popup(Tracker& t, bool sys, int bar_index, bool by_mouse) {
    close_popup(t);
    Window* owner = t.owner();
    if (!owner) return;
    Menu* menu = nullptr;
    Box anchor;
    if (!sys && (!t.bar || bar_index < 0 || bar_index >= int(t.bar->items.size()))) return;
    bool same = sys ? t.sys && t.bar_index < 0 : !t.sys && t.bar_index == bar_index;
    if (!same) select_bar_item(t, sys, bar_index, by_mouse);
    if (!(owner = t.owner())) return;
    if (sys) {
        menu = t.system;
        auto box = system_menu_box(owner);
        anchor = box ? *box : Box{owner->rect.left, owner->rect.top, owner->rect.left, owner->rect.top};
        if (owner->minimized()) anchor = {owner->rect.left, owner->rect.top - 1, owner->rect.left, owner->rect.top - 1};
    } else {
        menu = t.bar->items[std::size_t(bar_index)].popup;
        auto boxes = Frame(owner).menu_bar_items();
        if (!menu || owner->menu != t.bar || std::size_t(bar_index) >= boxes.size()) return;
        anchor = boxes[std::size_t(bar_index)];
    }
    show_popup(t, menu, anchor, sys ? 0 : bar_index, sys, by_mouse, TPM_LEFTALIGN);
}

// Shows `menu` as the loop's pop-up below `anchor` (above it when there is no room below), kept on
// the screen; WM_INITMENUPOPUP goes first.
void show_popup(Tracker& t, Menu* menu, Box anchor, int index, bool sys, bool by_mouse, UINT align,
                std::optional<int> flip_left) {
    User& u = User::get();
    Window* owner = t.owner();
    if (!owner) return;
    const HMENU handle = menu->handle;
    send_message(owner, WM_INITMENUPOPUP, handle.value, MAKELPARAM(index, sys));
    if (!t.owner_lives()) return;
    measure_owner_items(t.owner_handle, handle);
    if (!t.owner_lives() || !(menu = User::get().menus.find(handle.value))) return;
    owner = t.owner();
    t.popup = menu;
    t.item = -1;
    Box box = look::popup_menu_box(anchor.left, anchor.bottom + 1, popup_items(menu));
    if (align & TPM_CENTERALIGN) box = box.offset(-box.width() / 2, 0);
    else if (align & TPM_RIGHTALIGN) box = box.offset(-box.width(), 0);
    Box screen = Screen::get().box();
    if (flip_left && box.right > screen.right) box = box.offset(*flip_left - box.right, 0);
    if (flip_left && box.bottom > screen.bottom) box = box.offset(0, screen.bottom - box.bottom);
    if (box.bottom > screen.bottom) box = box.offset(0, anchor.top - box.bottom);
    if (box.right > screen.right) box = box.offset(screen.right - box.right, 0);
    if (box.top < 0) box = box.offset(0, -box.top);
    if (box.left < 0) box = box.offset(-box.left, 0);
    CreateParams p{popup_class(), "", WS_POPUP, box.left, box.top, box.width(), box.height()};
    p.owner = owner;
    Window* pw = create_window(p);
    if (!pw) return;
    // Save what the pop-up covers, then show it on top without activating it.
    pw->saved_bits.keep(Screen::get().framebuffer().save(pw->rect));
    pw->visible = true;
    auto& list = u.top_levels;
    std::erase(list, pw);
    list.insert(list.begin(), pw);
    t.popup_handle = pw->handle;
    paint_frame(pw);
    invalidate(pw, nullptr, false);
    update_window(pw);
    t.opened_at = Kernel::get().now();
    if (!by_mouse) select_item(t, step_item(menu, -1, 1), false);
}

// Opens the cascade of the pop-up's item `index` to the right of the pop-up, level with the item
// (to its left when there is no room on the right).
void open_cascade(Tracker& t, int index, bool by_mouse) {
    Window* pw = t.popup_window();
    if (!pw || !t.popup || index < 0 || index >= int(t.popup->items.size())) return;
    const MenuItem& i = t.popup->items[std::size_t(index)];
    if (!i.popup || i.flags & (MF_GRAYED | MF_DISABLED)) return;
    const Box item = look::layout_popup_menu(pw->rect, popup_items(t.popup))[std::size_t(index)];
    const Box parent = pw->rect;
    Menu* sub = i.popup;
    t.outer.push_back({t.popup, t.popup_handle, index});
    t.popup = nullptr, t.popup_handle = {}, t.item = -1;
    show_popup(t, sub, {parent.right, item.top - 2, parent.right, item.top - 2}, index, false, by_mouse,
               TPM_LEFTALIGN, parent.left);
    if (!t.popup_window()) close_cascade(t);  // it could not open: the parent is the loop's again
}

// An item chosen: its command ends the loop; an item with a pop-up opens it as a cascade.
void choose(Tracker& t, int index, bool by_mouse = false) {
    if (!t.popup || index < 0 || index >= int(t.popup->items.size())) return;
    const MenuItem& i = t.popup->items[std::size_t(index)];
    if (i.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) return;
    if (i.popup) return open_cascade(t, index, by_mouse);
    t.command = i.id;
    t.command_sys = t.sys;
    t.done = true;
}

int bar_index_at(Tracker& t, int x, int y) {
    Window* owner = t.owner();
    // The bar is the owner's, unless the owner took another menu while this one was open.
    if (!t.bar || !owner || owner->menu != t.bar) return -1;
    return Frame(owner).menu_bar_item_at(x, y);
}

int popup_index_at(Window* pw, const Menu* menu, int x, int y) {
    if (!pw || !menu || !pw->rect.contains(x, y)) return -1;
    auto boxes = look::layout_popup_menu(pw->rect, popup_items(menu));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].contains(x, y)) return int(i);
    return -1;
}

int popup_index_at(Tracker& t, int x, int y) { return popup_index_at(t.popup_window(), t.popup, x, y); }

// The mouse pressed or dragged over a pop-up that a cascade opened from: the cascades under it
// close when it is on another of its items. Whether the point was in such a pop-up.
bool back_to_outer(Tracker& t, int x, int y) {
    if (Window* pw = t.popup_window(); pw && pw->rect.contains(x, y)) return false;
    for (std::size_t depth = t.outer.size(); depth-- > 0;) {
        const OuterPopup o = t.outer[depth];
        Window* ow = User::get().window(o.handle);
        if (!ow || !ow->rect.contains(x, y)) continue;
        const int at = popup_index_at(ow, o.menu, x, y);
        if (at < 0 || at == o.item) return true;  // on its own cascade's item: that stays open
        while (t.outer.size() > depth) close_cascade(t);
        return false;
    }
    return false;
}

// An item pressed or dragged over: highlighted, and its cascade opened if it has one.
void point_at_item(Tracker& t, int index) {
    select_item(t, index, true);
    // The owner's WM_MENUSELECT may have changed the menu: the item is looked up again.
    if (index >= 0 && t.popup && std::size_t(index) < t.popup->items.size() && t.popup->items[std::size_t(index)].popup &&
        !t.done)
        open_cascade(t, index, true);
}

void handle_mouse(Tracker& t, const MSG& m) {
    int x = m.pt.x, y = m.pt.y;
    bool down = m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN;
    bool up = m.message == WM_LBUTTONUP || m.message == WM_RBUTTONUP;
    bool move = m.message == WM_MOUSEMOVE;
    bool pressed = down || (move && (m.wParam & (MK_LBUTTON | MK_RBUTTON)));
    if (!t.right_button && (m.message == WM_RBUTTONDOWN || m.message == WM_RBUTTONUP)) return;
    if (pressed && back_to_outer(t, x, y)) return;
    int in_popup = popup_index_at(t, x, y);
    int on_bar = bar_index_at(t, x, y);
    Window* owner = t.owner();
    if (!owner) return;
    auto sysbox = t.floating ? std::nullopt : system_menu_box(owner);
    bool on_sysbox = (sysbox && sysbox->contains(x, y)) || (!t.floating && owner->minimized() && owner->rect.contains(x, y));
    Window* pw = t.popup_window();
    if (down) {
        if (on_sysbox && t.sys && Kernel::get().now() - t.opened_at <= User::get().double_click_time) {
            // A double click on the system-menu box closes the window; on an icon, restores it.
            t.command = owner->minimized() ? SC_RESTORE : SC_CLOSE;
            t.command_sys = true;
            t.command_point = MAKELPARAM(x, y);
            t.done = true;
        } else if (in_popup >= 0 || (pw && pw->rect.contains(x, y))) {
            point_at_item(t, in_popup);
        } else if (on_bar >= 0) {
            if (on_bar != t.bar_index || t.sys || !t.popup) open_popup(t, false, on_bar, true);
        } else if (on_sysbox) {
            if (!t.sys || !t.popup) open_popup(t, true, -1, true);
        } else {
            t.done = true;  // a click elsewhere closes the menu
        }
    } else if (up) {
        t.command_point = MAKELPARAM(x, y);
        if (in_popup >= 0) choose(t, in_popup, true);
        else if (on_bar >= 0 && t.bar && !t.bar->items[std::size_t(on_bar)].popup) {
            t.command = t.bar->items[std::size_t(on_bar)].id;
            t.done = true;
        }
    } else if (move && (m.wParam & (MK_LBUTTON | MK_RBUTTON))) {
        if (in_popup >= 0) point_at_item(t, in_popup);
        else if (on_bar >= 0 && on_bar != t.bar_index) open_popup(t, false, on_bar, true);
    }
}

// A character that no item of the menu has: the owner may name an item (WM_MENUCHAR's HIWORD 2,
// the index in LOWORD), close the menu (1), or let the system beep and go on (0, DefWindowProc's).
void menu_char(Tracker& t, unsigned char c) {
    Menu* menu = t.popup ? t.popup : t.sys || !t.bar ? t.system : t.bar;
    UINT flags = t.popup ? MF_POPUP : 0;
    if (t.sys) flags |= MF_SYSMENU;
    LRESULT r = send_message(t.owner(), WM_MENUCHAR, c, MAKELPARAM(flags, menu->handle.value));
    if (!t.owner_lives()) return;
    int index = LOWORD(r);
    switch (HIWORD(r)) {
        case 1: t.done = true; return;
        case 2:
            if (index >= int(menu->items.size())) return;
            if (t.popup) select_item(t, index, false), choose(t, index);
            else if (menu == t.bar) open_popup(t, false, index, false);
            return;
        default: system_beep(0); return;
    }
}

// The keys that the loop acts on are its own: no WM_CHAR of theirs reaches the program.
bool loop_key(WPARAM vk) {
    switch (vk) {
        case VK_ESCAPE: case VK_RETURN: case VK_MENU: case VK_F10:
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: return true;
        default: return false;
    }
}

void handle_key(Tracker& t, const MSG& m) {
    t.command_point = 0;  // a command chosen from the keyboard carries no point
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
        switch (m.wParam) {
            case VK_ESCAPE:
                // Escape closes the innermost cascade; then the pop-up, its bar item staying highlighted.
                if (!t.outer.empty()) close_cascade(t);
                else if (t.popup && !t.floating) close_popup(t), repaint_bar(t);
                else t.done = true;
                return;
            case VK_MENU:
            case VK_F10: t.done = true; return;
            case VK_RETURN:
                if (t.popup && t.item >= 0) choose(t, t.item);
                else if (!t.popup && t.sys) open_popup(t, true, -1, false);
                else if (!t.popup && t.bar && t.bar_index >= 0) {
                    const MenuItem& i = t.bar->items[std::size_t(t.bar_index)];
                    if (i.popup) open_popup(t, false, t.bar_index, false);
                    else if (!(i.flags & (MF_GRAYED | MF_DISABLED))) t.command = i.id, t.done = true;
                }
                return;
            case VK_DOWN:
                if (!t.popup && t.sys) open_popup(t, true, -1, false);
                else if (!t.popup && t.bar_index >= 0) open_popup(t, false, t.bar_index, false);
                else if (t.popup) select_item(t, step_item(t.popup, t.item, 1), false);
                return;
            case VK_UP:
                if (t.popup) select_item(t, step_item(t.popup, t.item, -1), false);
                return;
            case VK_LEFT:
            case VK_RIGHT:
                // Right opens the cascade of the item highlighted; Left closes the innermost cascade.
                if (m.wParam == VK_LEFT && !t.outer.empty()) return close_cascade(t);
                if (m.wParam == VK_RIGHT && t.popup && t.item >= 0 && t.popup->items[std::size_t(t.item)].popup) {
                    choose(t, t.item);
                    return;
                }
                if (t.bar && !t.bar->items.empty()) {
                    int n = int(t.bar->items.size());
                    int next = ((t.bar_index < 0 ? 0 : t.bar_index) + (m.wParam == VK_RIGHT ? 1 : n - 1)) % n;
                    if (t.popup) open_popup(t, false, next, false);
                    else select_bar_item(t, false, next, false);
                }
                return;
            default: return;
        }
    }
    if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
        unsigned char c = static_cast<unsigned char>(m.wParam);
        if (t.popup) {
            int i = mnemonic_index(t.popup, c);
            if (i >= 0) {
                select_item(t, i, false);
                choose(t, i);
                return;
            }
        } else if (t.bar && !t.sys) {
            int i = mnemonic_index(t.bar, c);
            if (i >= 0) {
                open_popup(t, false, i, false);
                return;
            }
        }
        menu_char(t, c);
    }
}

// The loop itself, until a choice, Escape or a click elsewhere ends it; then the choice is posted.
void run_loop(Tracker& t) {
    User& u = User::get();
    HWND owner_handle = t.owner_handle;
    HWND capture_before = u.capture ? u.capture->handle : HWND{};
    while (!t.done) {
        if (!u.window(owner_handle)) break;
        Window* pw = t.popup_window();
        u.capture = pw ? pw : u.window(owner_handle);
        MSG m;
        auto idle = [&] {
            Window* open = t.popup_window();
            if (Window* o = u.window(owner_handle)) send_message(o, WM_ENTERIDLE, MSGF_MENU, LPARAM(open ? open->handle.value : 0));
        };
        if (!next_message(m, idle)) {
            post_quit(int(m.wParam));  // the quit message stays for the program's own loop
            break;
        }
        if (m.message >= WM_MOUSEMOVE && m.message <= WM_MBUTTONDBLCLK) {
            handle_mouse(t, m);
        } else if (m.message >= WM_KEYDOWN && m.message <= WM_SYSDEADCHAR) {
            if (!loop_key(m.wParam) || (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN)) translate_message(m);
            handle_key(t, m);
        } else {
            dispatch_message(m);
        }
    }
    u.capture = u.window(capture_before);
    close_popup(t);
    g_tracker = nullptr;
    if (!u.window(owner_handle)) return;
    repaint_bar(t);
    send_message(u.window(owner_handle), WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    if (t.command && u.window(owner_handle)) {
        if (t.command_sys)
            post_message(u.window(owner_handle), WM_SYSCOMMAND, WPARAM(t.command), t.command_point);
        else
            post_message(u.window(owner_handle), WM_COMMAND, WPARAM(t.command), 0);
    }
}

}  // namespace

int menu_bar_highlight(const Window* w) {
    if (!w) return -1;
    if (g_tracker && g_tracker->owner_handle == w->handle) return g_tracker->sys ? -1 : g_tracker->bar_index;
    // Outside the menu loop, the bar item that HiliteMenuItem or an accelerator inverted.
    if (w->menu && !w->is_child())
        for (std::size_t i = 0; i < w->menu->items.size(); ++i)
            if (w->menu->items[i].flags & MF_HILITE) return int(i);
    return -1;
}

void track_menu(Window* owner, bool sys, int start, bool by_keyboard, unsigned char key) {
    if (g_tracker || !owner) return;
    Tracker t;
    t.owner_handle = owner->handle;
    t.bar = owner->is_child() || owner->minimized() ? nullptr : owner->menu;
    g_tracker = &t;
    // The system menu offers what applies to the window's state.
    Menu* sm = t.system = system_menu_of(owner);
    for (MenuItem& i : sm->items) {
        bool off = (i.id == SC_RESTORE && !owner->minimized() && !owner->maximized()) ||
                   (i.id == SC_MINIMIZE && owner->minimized()) || (i.id == SC_MAXIMIZE && owner->maximized()) ||
                   (i.id == SC_SIZE && (owner->minimized() || owner->maximized())) ||
                   (i.id == SC_MOVE && owner->maximized());
        i.flags = (i.flags & ~UINT(MF_GRAYED)) | (off ? MF_GRAYED : 0);
    }
    send_message(owner, WM_INITMENU, sys || !t.bar ? sm->handle.value : t.bar->handle.value, 0);
    const bool by_mouse = !by_keyboard;
    if (!t.owner_lives()) {
    } else if (key) {
        // Alt with a letter: the bar item of that mnemonic opens; no item has it: WM_MENUCHAR,
        // and the menu ends unless the owner names an item.
        int i = t.bar ? mnemonic_index(t.bar, key) : -1;
        if (i >= 0) {
            open_popup(t, false, i, false);
        } else {
            t.sys = !t.bar;
            menu_char(t, key);
            if (!t.popup) t.done = true;
        }
    } else if (sys || !t.bar) {
        open_popup(t, true, -1, by_mouse);
    } else if (start >= 0) {
        open_popup(t, false, start, by_mouse);
    } else {
        select_bar_item(t, false, 0, false);  // Alt alone: the bar's first item is highlighted
    }
    run_loop(t);
}

void track_popup_menu(Window* owner, Menu* menu, int x, int y, UINT flags) {
    if (g_tracker || !owner || !menu) return;
    Tracker t;
    t.owner_handle = owner->handle;
    t.floating = true;
    t.right_button = flags & TPM_RIGHTBUTTON;
    t.system = system_menu_of(owner);
    g_tracker = &t;
    send_message(owner, WM_INITMENU, menu->handle.value, 0);
    if (t.owner_lives()) show_popup(t, menu, {x, y - 1, x, y - 1}, 0, false, true, flags);
    if (!t.popup) t.done = true;
    run_loop(t);
}

std::optional<Box> menu_bar_item_box(const Window* w, std::string_view text) {
    auto boxes = Frame(w).menu_bar_items();
    if (boxes.empty()) return std::nullopt;
    auto i = item_named(w->menu, text);
    if (!i || *i >= boxes.size()) return std::nullopt;
    return boxes[*i];
}

std::optional<Box> open_popup_item_box(std::string_view text, bool& enabled) {
    Window* pw = g_tracker ? g_tracker->popup_window() : nullptr;
    if (!pw || !g_tracker->popup) return std::nullopt;
    auto boxes = look::layout_popup_menu(pw->rect, popup_items(g_tracker->popup));
    auto i = item_named(g_tracker->popup, text);
    if (!i || *i >= boxes.size()) return std::nullopt;
    enabled = !(g_tracker->popup->items[*i].flags & (MF_GRAYED | MF_DISABLED));
    return boxes[*i];
}

std::optional<Box> system_menu_box(const Window* w) {
    return Frame(w).system_menu_box();
}

}  // namespace win16
