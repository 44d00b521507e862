// Windows: creating and destroying them, their place and size, showing, activation and focus,
// and which window a screen point falls in.
#include "caret.h"
#include "controls/combobox.h"
#include "controls/control.h"
#include "far_pointers.h"
#include "kernel.h"
#include "menu.h"
#include "placement.h"
#include "screen.h"
#include "timers.h"
#include "user.h"

#include <algorithm>
#include <utility>

namespace win16 {

User::User() { register_control_classes(classes); }

User& User::get() {
    static User user;
    return user;
}

namespace {

std::vector<Window*>& siblings_of(Window* w) {
    return w->parent ? w->parent->children : User::get().top_levels;
}

void unlink(Window* w) {
    auto& list = siblings_of(w);
    std::erase(list, w);
}

// Where the n-th minimized window sits: a row of icons along the bottom of the screen.
Box icon_slot(const Window* w) {
    User& u = User::get();
    int n = 0;
    for (Window* other : u.top_levels)
        if (other != w && other->minimized() && other->visible) ++n;
    // The icon near the top of its SM_CYICONSPACING cell, so that two lines of title fit under it.
    const int spacing = system_metric(SM_CXICONSPACING);
    int x = n * spacing + (spacing - metrics::cx_icon) / 2;
    int y = Screen::get().height() - system_metric(SM_CYICONSPACING) + 2;
    return {x, y, x + metrics::cx_icon, y + metrics::cy_icon};
}

// Windows with a frame to size ask their procedure (WM_GETMINMAXINFO) where a maximized window goes.
bool asks_min_max(const Window* w) { return !w->parent && (w->style & (WS_CAPTION | WS_THICKFRAME)); }

Box maximized_rect(Window* w) {
    if (!asks_min_max(w)) {
        int f = look::frame_width(frame_style(w));
        return Screen::get().box().inset(-f, -f);
    }
    MINMAXINFO mmi = min_max_info(w);
    return {mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxPosition.x + mmi.ptMaxSize.x,
            mmi.ptMaxPosition.y + mmi.ptMaxSize.y};
}

}  // namespace

void send_size(Window* w) {
    WPARAM kind = w->minimized() ? SIZE_MINIMIZED : w->maximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    Box c = client_rect_of(w);
    send_message(w, WM_SIZE, kind, MAKELPARAM(c.width(), c.height()));
}

void send_move(Window* w) {
    int x = w->client.left, y = w->client.top;
    if (w->parent) {
        x -= w->parent->client.left;
        y -= w->parent->client.top;
    }
    send_message(w, WM_MOVE, 0, MAKELPARAM(x, y));
}

Box client_rect_of(const Window* w) { return {0, 0, w->client.width(), w->client.height()}; }

void compute_client(Window* w) { w->client = Frame(w).client(); }

// The client area that WM_NCCALCSIZE gave back, in the window; a minimized window has none.
static void take_client(Window* w, const RECT& r) {
    if (w->minimized()) return compute_client(w);
    int px = w->parent ? w->parent->client.left : 0, py = w->parent ? w->parent->client.top : 0;
    Box client = Box{r.left + px, r.top + py, r.right + px, r.bottom + py}.intersect(w->rect);
    w->client = client.empty() ? Box{w->rect.left, w->rect.top, w->rect.left, w->rect.top} : client;
}

// The one rule for the window that takes the activation when `leaving` hides, goes or becomes an
// icon (null: a task's windows went): its owner when it can take it, else the frontmost top-level
// window shown and enabled that is not an icon; an icon only when no such window is left, and
// none for a window that becomes an icon itself, which then stays active.
static Window* next_to_activate(const Window* leaving, bool becoming_icon = false) {
    Window* owner = leaving ? leaving->owner : nullptr;
    if (owner && owner->visible && owner->enabled && !owner->destroying && !becoming_icon) return owner;
    Window* icon = nullptr;
    for (Window* t : User::get().top_levels) {
        if (t == leaving || !t->visible || !t->enabled || t->destroying || (leaving && t->owner == leaving)) continue;
        if (!t->minimized()) return t;
        if (!icon) icon = t;
    }
    return becoming_icon ? nullptr : icon;
}

// SW_HIDE: the window leaves the screen where it is.
void hide_in_place(Window* w) {
    User& u = User::get();
    const HWND h = w->handle;
    WINDOWPOS pos{h, HWND{}, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
    Box local = w->parent ? w->rect.offset(-w->parent->client.left, -w->parent->client.top) : w->rect;
    pos.x = short(local.left), pos.y = short(local.top), pos.cx = short(local.width()), pos.cy = short(local.height());
    {
        ScopedFarPointer far(&pos, sizeof pos);
        send_message(w, WM_WINDOWPOSCHANGING, 0, far.lparam());
    }
    if (!(w = u.window(h))) return;
    w->visible = false;
    invalidate_screen_area(w->rect, w);
    forget_icon_title(w);
    ScopedFarPointer far(&pos, sizeof pos);
    send_message(w, WM_WINDOWPOSCHANGED, 0, far.lparam());
}

Window* create_window(const CreateParams& p) {
    User& u = User::get();
    Task* task = Kernel::get().current_task();
    const ModuleDescriptor* module = task ? task->instance->module : nullptr;
    WindowClass* cls = u.classes.find(p.class_name, task ? task->instance->identity : nullptr);
    if (!cls) return nullptr;
    if ((p.style & WS_CHILD) && !p.parent) return nullptr;

    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    w->cls = cls;
    w->proc = cls->proc;
    w->extra.assign(std::size_t(cls->window_extra), 0);
    w->style = p.style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->instance = p.instance;
    w->task = task ? task->handle : HTASK{};
    w->parent = (p.style & WS_CHILD) ? p.parent : nullptr;
    w->owner = w->parent ? nullptr : p.owner;
    w->enabled = !(p.style & WS_DISABLED);
    w->handle = HWND(u.windows.add(std::move(owned)));
    if (!w->handle) return nullptr;
    // Any message of the creation may destroy the window: after each, it is looked up again, and
    // CreateWindow returns NULL when it is gone.
    const HWND h = w->handle;

    if (w->parent) {
        w->id = p.menu.value;
    } else if (p.menu) {
        w->menu = u.menus.find(p.menu.value);
    } else if (module && (!cls->menu_name.empty() || cls->menu_id)) {
        w->menu = load_menu(*module, cls->menu_name.empty() ? nullptr : cls->menu_name.c_str(), cls->menu_id);
    }

    // Placement: CW_USEDEFAULT is for overlapped windows; a pop-up or child gets 0 instead.
    int x = p.x, y = p.y, cx = p.width, cy = p.height;
    if (p.style & (WS_CHILD | WS_POPUP)) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
    } else if (x == CW_USEDEFAULT || cx == CW_USEDEFAULT) {
        w->shows_as_started = x == CW_USEDEFAULT;
        Box place = default_placement(x, y, cx, cy);
        x = place.left, y = place.top, cx = place.width(), cy = place.height();
    }
    int ox = w->parent ? w->parent->client.left : 0, oy = w->parent ? w->parent->client.top : 0;

    if (asks_min_max(w)) {
        MINMAXINFO mmi = min_max_info(w);
        if (!(w = u.window(h))) return nullptr;
        if (cx > mmi.ptMaxTrackSize.x) cx = mmi.ptMaxTrackSize.x;
        if (cy > mmi.ptMaxTrackSize.y) cy = mmi.ptMaxTrackSize.y;
    }
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    w->rect = {ox + x, oy + y, ox + x + cx, oy + y + cy};
    w->restored = w->rect;

    // Into the family: children behind their older siblings' front, top-levels at the front.
    auto& list = siblings_of(w);
    if (w->parent)
        list.push_back(w);
    else
        list.insert(list.begin(), w);

    CREATESTRUCT cs{};
    cs.lpCreateParams = p.create_data;
    cs.hInstance = p.instance;
    cs.hMenu = p.menu;
    cs.hwndParent = w->parent ? w->parent->handle : w->owner ? w->owner->handle : HWND{};
    cs.x = short(x);
    cs.y = short(y);
    cs.cx = short(cx);
    cs.cy = short(cy);
    cs.style = LONG(p.style);
    cs.lpszName = p.title;
    cs.lpszClass = p.class_name;
    {
        ScopedFarPointer far(&cs, sizeof cs);
        LRESULT ok = send_message(w, WM_NCCREATE, 0, far.lparam());
        if (!(w = u.window(h))) return nullptr;
        if (!ok) {
            destroy_window(w);
            return nullptr;
        }
    }
    {
        RECT r{short(w->rect.left - ox), short(w->rect.top - oy), short(w->rect.right - ox), short(w->rect.bottom - oy)};
        ScopedFarPointer far(&r, sizeof r);  // in the parent's client coordinates
        send_message(w, WM_NCCALCSIZE, 0, far.lparam());
        if (!(w = u.window(h))) return nullptr;
        take_client(w, r);
    }
    {
        ScopedFarPointer far(&cs, sizeof cs);
        LRESULT created = send_message(w, WM_CREATE, 0, far.lparam());
        if (!(w = u.window(h))) return nullptr;
        if (created == -1) {
            destroy_window(w);
            return nullptr;
        }
    }
    send_size(w);
    if (!(w = u.window(h))) return nullptr;
    send_move(w);
    if (!(w = u.window(h))) return nullptr;
    w->sized_once = true;
    notify_parents(w, WM_CREATE, MAKELPARAM(h.value, w->id));
    if (!(w = u.window(h))) return nullptr;

    if (p.style & WS_MAXIMIZE)
        show_window(w, SW_SHOWMAXIMIZED);
    else if (p.style & WS_MINIMIZE)
        show_window(w, SW_SHOWMINIMIZED);
    else if (p.style & WS_VISIBLE)
        show_window(w, show_command(w, SW_SHOW));
    return u.window(h);
}

bool destroy_window(Window* w) {
    User& u = User::get();
    if (!w || w->destroying) return false;
    w->destroying = true;
    HWND h = w->handle;

    // Owned pop-ups go first, as their owner can no longer own them.
    for (bool found = true; found;) {
        found = false;
        for (Window* other : u.top_levels) {
            if (other->owner == w && !other->destroying) {
                destroy_window(other);
                found = true;
                break;
            }
        }
    }

    // Hidden first (the window still lives): activation passes to the next window while this one
    // can still be named in its WM_ACTIVATE, and the focus to it from the control that had it.
    if (w->parent && w->parent->destroying) {
        w->visible = false;  // gone with its parent, which left the screen already
    } else if (w->visible) {
        hide_in_place(w);
        if (!(w = u.window(h))) return true;
    }
    if (u.active == w && !w->parent) {
        activate_window(next_to_activate(w), WA_ACTIVE);
        if (!(w = u.window(h))) return true;
        if (u.active == w) activate_window(nullptr, WA_INACTIVE);
        if (!(w = u.window(h))) return true;
    }
    if (u.focus == w || (u.focus && u.focus->top_level() == w)) {
        Window* old = u.focus;
        u.focus = nullptr;
        send_message(old, WM_KILLFOCUS, 0, 0);
    }
    if (u.capture == w) u.capture = nullptr;

    if (w->parent && !w->parent->destroying) {
        notify_parents(w, WM_DESTROY, MAKELPARAM(h.value, w->id));
        if (!(w = u.window(h))) return true;
    }
    send_message(w, WM_DESTROY, 0, 0);
    while (!w->children.empty()) {
        Window* child = w->children.front();
        if (!destroy_window(child)) std::erase(w->children, child);
    }
    send_message(w, WM_NCDESTROY, 0, 0);

    caret_owner_gone(w);
    unlink(w);
    if (w->menu && !w->is_child()) destroy_menu(w->menu);
    destroy_menu(std::exchange(w->own_system_menu, nullptr));
    // Its posted messages wait in its own task's queue alone: post_message puts them there.
    if (auto queue = u.queues.find(w->task.value); queue != u.queues.end()) queue->second.drop_for(h);
    Timers::get().drop_window(h);
    if (u.last_click.hwnd == h) u.last_click = {};
    // Nothing took the activation while the window could be named: the next window takes it now.
    Window* next = !u.active && !w->parent ? next_to_activate(w) : nullptr;
    u.windows.remove(h.value);
    if (next) activate_window(next, WA_ACTIVE);
    return true;
}

void set_window_rect(Window* w, const Box& rect, UINT flags) {
    User& u = User::get();
    const HWND h = w->handle;
    Box old = w->rect;
    Box old_client = w->client;
    if (rect.left == old.left && rect.top == old.top) flags |= SWP_NOMOVE;
    if (rect.width() == old.width() && rect.height() == old.height()) flags |= SWP_NOSIZE;
    WINDOWPOS pos{};
    pos.flags = flags;
    pos.hwnd = w->handle;
    pos.x = short(rect.left - (w->parent ? w->parent->client.left : 0));
    pos.y = short(rect.top - (w->parent ? w->parent->client.top : 0));
    pos.cx = short(rect.width());
    pos.cy = short(rect.height());
    {
        ScopedFarPointer far(&pos, sizeof pos);
        send_message(w, WM_WINDOWPOSCHANGING, 0, far.lparam());
        if (!(w = u.window(h))) return;
    }
    w->rect = rect;
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) || (flags & SWP_FRAMECHANGED)) {
        // The new and old window rectangles and the old client area, in the parent's client
        // coordinates; the procedure (or DefWindowProc) turns the first into the new client area.
        int px = w->parent ? w->parent->client.left : 0, py = w->parent ? w->parent->client.top : 0;
        auto local = [&](const Box& b) {
            return RECT{short(b.left - px), short(b.top - py), short(b.right - px), short(b.bottom - py)};
        };
        NCCALCSIZE_PARAMS params{{local(rect), local(old), local(old_client)}, &pos};
        ScopedFarPointer far(&params, sizeof params);
        send_message(w, WM_NCCALCSIZE, TRUE, far.lparam());
        if (!(w = u.window(h))) return;
        take_client(w, params.rgrc[0]);
    }
    // Children keep their place in the client area.
    int dx = w->client.left - old_client.left, dy = w->client.top - old_client.top;
    if (dx || dy) {
        std::function<void(Window*)> shift = [&](Window* p) {
            for (Window* c : p->children) {
                c->rect = c->rect.offset(dx, dy);
                c->client = c->client.offset(dx, dy);
                c->update.offset(dx, dy);
                shift(c);
            }
        };
        shift(w);
    }
    if (w->visible && !(flags & SWP_NOREDRAW)) {
        invalidate_screen_area(old, w);
        forget_icon_title(w);
        bool resized = old_client.width() != w->client.width() || old_client.height() != w->client.height();
        bool moved = old.left != rect.left || old.top != rect.top;
        UINT redraw = w->cls->style & (CS_HREDRAW | CS_VREDRAW);
        w->frame_dirty = true;
        if (moved || (resized && redraw)) {
            w->update.clear();
            invalidate(w, nullptr, true);
        } else if (resized) {
            Region fresh(w->client);
            fresh.subtract(old_client);
            for (const Box& b : fresh.boxes()) {
                Box local = b.offset(-w->client.left, -w->client.top);
                invalidate(w, &local, true);
            }
        }
        for (Window* c : w->children) invalidate(c, nullptr, true), c->frame_dirty = true;
    }
    if (flags & SWP_SHOWWINDOW) {
        // Shown: activated, its frame painted and its client area erased before CHANGED.
        w->visible = true;
        invalidate(w, nullptr, true);
        for (Window* c : w->children) invalidate(c, nullptr, true), c->frame_dirty = true;
        if (!w->parent && (w->cls->style & CS_SAVEBITS) && w->saved_bits.empty()) {
            // A save-bits window keeps what it covers, to put back when it goes.
            w->saved_bits.keep(Screen::get().framebuffer().save(w->rect));
        }
        if (!(flags & SWP_NOACTIVATE) && !w->is_child()) activate_window(w, WA_ACTIVE);
        if (!(w = u.window(h))) return;
        paint_frame_and_erase(w);
        if (!(w = u.window(h))) return;
    }
    {
        ScopedFarPointer far(&pos, sizeof pos);
        send_message(w, WM_WINDOWPOSCHANGED, 0, far.lparam());
    }
}

bool show_window(Window* w, int cmd) {
    User& u = User::get();
    const HWND h = w->handle;
    bool was_visible = w->visible;
    const bool was_minimized = w->minimized();
    if (cmd == SW_HIDE) {
        if (!w->visible) return false;
        send_message(w, WM_SHOWWINDOW, FALSE, 0);
        if (!(w = u.window(h))) return was_visible;
        hide_in_place(w);
        if (!(w = u.window(h))) return was_visible;
        if (u.active == w) activate_window(next_to_activate(w), WA_ACTIVE);
        return was_visible;
    }

    ShowState want = w->show;
    bool activate = true;
    switch (cmd) {
        case SW_SHOWNORMAL:
        case SW_RESTORE: want = ShowState::Normal; break;
        case SW_SHOWMINIMIZED: want = ShowState::Minimized; break;
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE: want = ShowState::Minimized; activate = false; break;
        case SW_SHOWMAXIMIZED: want = ShowState::Maximized; break;
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA: activate = false; break;
        case SW_SHOW: break;
        default: return was_visible;
    }
    if (w->is_child()) activate = false;
    if (cmd == SW_MINIMIZE && u.active == w) {
        // Minimizing the active window hands activation to the next one.
        if (Window* next = next_to_activate(w, true)) activate_window(next, WA_ACTIVE);
        if (!(w = u.window(h))) return was_visible;
    }

    if (!was_visible) send_message(w, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = u.window(h))) return was_visible;

    Box target = w->rect;
    if (want != w->show) {
        if (w->show == ShowState::Normal) w->restored = w->rect;
        if (want == ShowState::Normal) target = w->restored;
        if (want == ShowState::Maximized) target = maximized_rect(w);
        w->show = want;
        if (want == ShowState::Minimized) target = icon_slot(w);
    }
    // A window that was hidden uncovers nothing as it takes its place.
    UINT flags = (was_visible ? 0 : SWP_SHOWWINDOW) | (activate && u.active != w ? 0 : SWP_NOZORDER | SWP_NOACTIVATE);
    set_window_rect(w, target, flags);
    if (!(w = u.window(h))) return was_visible;
    if (activate && !w->is_child() && u.active != w) activate_window(w, WA_ACTIVE);
    if (!(w = u.window(h))) return was_visible;
    if (w->minimized() && u.focus && u.focus->top_level() == w) set_focus(nullptr);
    // An active icon holds no focus: restored, the window takes it back.
    else if (was_minimized && !w->minimized() && u.active == w && !u.focus) set_focus(w);
    return was_visible;
}

void bring_to_top(Window* w) {
    auto& list = siblings_of(w);
    auto it = std::find(list.begin(), list.end(), w);
    if (it == list.begin() || it == list.end()) return;
    Region before = w->visible ? visible_region(w, false) : Region{};
    list.erase(it);
    list.insert(list.begin(), w);
    // Windows that it owns stay in front of it.
    if (!w->parent) {
        std::vector<Window*> owned;
        for (Window* t : list)
            if (t->owner == w) owned.push_back(t);
        for (Window* o : owned) {
            std::erase(list, o);
            list.insert(list.begin(), o);
        }
    }
    if (w->visible) {
        // What was covered and now shows is painted again, the window's own and its children's.
        Region uncovered = visible_region(w, false);
        uncovered.subtract(before);
        for (const Box& b : uncovered.boxes()) invalidate_screen_area(b, nullptr);
    }
}

void activate_window(Window* w, int how) {
    User& u = User::get();
    if (w) w = w->top_level();
    if (u.active == w) return;
    // Either window may go in any of these messages: both are looked up again after each.
    const HWND h = w ? w->handle : HWND{};
    const HWND old = u.active ? u.active->handle : HWND{};
    HTASK old_task = u.active_task;
    HTASK new_task = w ? w->task : HTASK{};
    if (Window* o = u.window(old)) send_message(o, WM_NCACTIVATE, FALSE, 0);
    if (Window* o = u.window(old))
        send_message(o, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(h.value, o->minimized()));
    // WM_ACTIVATEAPP names the other task.
    if (Window* o = u.window(old); o && w && o->task != new_task)
        send_message(o, WM_ACTIVATEAPP, FALSE, LPARAM(new_task.value));
    w = u.window(h);
    u.active = w;
    if (!w) return;
    bring_to_top(w);
    u.active_task = w->task;
    if (old_task != w->task) send_message(w, WM_ACTIVATEAPP, TRUE, LPARAM(old_task.value));
    if ((w = u.window(h))) send_message(w, WM_NCACTIVATE, TRUE, 0);
    if ((w = u.window(h))) send_message(w, WM_ACTIVATE, WPARAM(how), MAKELPARAM(u.window(old) ? old.value : 0, w->minimized()));
}

void set_focus(Window* w) {
    User& u = User::get();
    if (u.focus == w) return;
    Window* old = u.focus;
    u.focus = w;
    const HWND h = w ? w->handle : HWND{};
    const HWND old_handle = old ? old->handle : HWND{};
    if (Window* o = u.window(old_handle)) send_message(o, WM_KILLFOCUS, h.value, 0);
    if (w && u.window(h) == w && u.focus == w) send_message(w, WM_SETFOCUS, old_handle.value, 0);
}

bool enable_window(Window* w, bool enable) {
    bool was_disabled = !w->enabled;
    if (w->enabled == enable) return was_disabled;
    const HWND h = w->handle;
    w->enabled = enable;
    // A disabled window cannot have the focus, nor can a window inside it; none takes it instead.
    if (!enable)
        for (const Window* f = User::get().focus; f; f = f->parent)
            if (f == w) {
                set_focus(nullptr);
                break;
            }
    if (!(w = User::get().window(h))) return was_disabled;
    send_message(w, WM_ENABLE, enable, 0);
    if (!(w = User::get().window(h))) return was_disabled;
    if (w->is_child()) invalidate(w, nullptr, true);
    return was_disabled;
}

bool is_enabled_for_input(const Window* w) {
    for (; w; w = w->parent)
        if (!w->enabled || !w->visible) return false;
    return true;
}

void set_window_text(Window* w, std::string text) {
    w->text = std::move(text);
    forget_icon_title(w);  // the new title may take another box
    if (w->visible) {
        if (!w->is_child() || w->cls->module == nullptr) w->frame_dirty = true;
        if (w->is_child()) invalidate(w, nullptr, true);
    }
}

Window* child_from_point(Window* parent, int x, int y) {
    for (Window* c : parent->children) {
        if (c->visible && c->rect.contains(x, y)) {
            Window* deeper = child_from_point(c, x, y);
            return deeper ? deeper : c;
        }
    }
    return nullptr;
}

void notify_parents(Window* child, UINT event, LPARAM lp) {
    // Up the family until a window that asks its parent not to be told (WS_EX_NOPARENTNOTIFY).
    HWND from = child->handle;
    for (;;) {
        Window* c = User::get().window(from);
        if (!c || !c->parent || (c->ex_style & WS_EX_NOPARENTNOTIFY)) return;
        from = c->parent->handle;
        send_message(c->parent, WM_PARENTNOTIFY, event, lp);
    }
}

Window* window_under(const Window* child, int x, int y) {
    Window* parent = child->parent;
    auto& list = parent->children;
    auto it = std::find(list.begin(), list.end(), child);
    for (it = it == list.end() ? it : it + 1; it != list.end(); ++it) {
        Window* c = *it;
        if (c->visible && c->rect.contains(x, y)) {
            Window* deeper = child_from_point(c, x, y);
            return deeper ? deeper : c;
        }
    }
    return parent;
}

Window* window_from_point(int x, int y) {
    Window* dropped = dropped_list();
    for (Window* t : User::get().top_levels) {
        // A dropped list is above every window of its top-level window, also past its edges.
        if (dropped && dropped->visible && dropped->rect.contains(x, y) && dropped->top_level() == t) return dropped;
        if (t->visible && t->rect.contains(x, y)) {
            Window* c = t->client.contains(x, y) && !t->minimized() ? child_from_point(t, x, y) : nullptr;
            return c ? c : t;
        }
    }
    return nullptr;
}

}  // namespace win16

namespace win16 {

namespace {

// Takes a window and its children off the screen and out of the tables, sending nothing: its
// program has ended.
void remove_silently(Window* w) {
    User& u = User::get();
    while (!w->children.empty()) remove_silently(w->children.front());
    if (w->visible) {
        w->visible = false;
        invalidate_screen_area(w->rect, w);
        forget_icon_title(w);
    }
    if (u.active == w) u.active = nullptr;
    if (u.focus == w) u.focus = nullptr;
    if (u.capture == w) u.capture = nullptr;
    if (u.last_click.hwnd == w->handle) u.last_click = {};
    caret_owner_gone(w);
    unlink(w);
    if (w->menu && !w->is_child()) destroy_menu(w->menu);
    destroy_menu(std::exchange(w->own_system_menu, nullptr));
    u.windows.remove(w->handle.value);
}

}  // namespace

void end_task_windows(HTASK task) {
    User& u = User::get();
    // Front to back; removing one sends nothing and takes no other top-level window with it.
    std::vector<Window*> gone;
    for (Window* t : u.top_levels)
        if (t->task == task) gone.push_back(t);
    for (Window* t : gone) remove_silently(t);
    u.queues.erase(task.value);
    Timers::get().drop_task(task);
    if (!u.active) activate_window(next_to_activate(nullptr), WA_ACTIVE);
}

}  // namespace win16
