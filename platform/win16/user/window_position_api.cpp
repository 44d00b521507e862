// The places of windows as programs change them: SetWindowPos with its SWP_ flags and its place in
// the z-order, a child given another parent (SetParent), the windows enumerated to a callback
// (EnumWindows, EnumChildWindows), and activating, minimizing and restoring a window
// (SetActiveWindow, CloseWindow, OpenIcon).
#include <windows.h>

#include "api_call.h"
#include "kernel.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace win16;

namespace {

constexpr fmt::Name swp_flags[] = {
    {SWP_NOSIZE, "SWP_NOSIZE"},         {SWP_NOMOVE, "SWP_NOMOVE"},
    {SWP_NOZORDER, "SWP_NOZORDER"},     {SWP_NOREDRAW, "SWP_NOREDRAW"},
    {SWP_NOACTIVATE, "SWP_NOACTIVATE"}, {SWP_FRAMECHANGED, "SWP_FRAMECHANGED"},
    {SWP_SHOWWINDOW, "SWP_SHOWWINDOW"}, {SWP_HIDEWINDOW, "SWP_HIDEWINDOW"},
    {SWP_NOCOPYBITS, "SWP_NOCOPYBITS"}, {SWP_NOOWNERZORDER, "SWP_NOOWNERZORDER"},
};

std::string insert_after_name(HWND h) {
    switch (h.value) {
        case 0: return "HWND_TOP";
        case 1: return "HWND_BOTTOM";
        case 0xFFFF: return "HWND_TOPMOST";
        case 0xFFFE: return "HWND_NOTOPMOST";
        default: return fmt::handle(h);
    }
}

std::vector<Window*>& siblings(Window* w) { return w->parent ? w->parent->children : User::get().top_levels; }

// Puts the window at `index` among its siblings (front first), repainting what that uncovers: of
// the window itself, and of the windows it covered before.
void restack(Window* w, std::size_t index) {
    auto& list = siblings(w);
    Region before = w->visible ? visible_region(w, false) : Region{};
    std::erase(list, w);
    list.insert(list.begin() + std::ptrdiff_t(std::min(index, list.size())), w);
    if (!w->visible) return;
    Region after = visible_region(w, false);
    Region shown = after, covered = before;
    shown.subtract(before);
    covered.subtract(after);
    for (const Box& b : shown.boxes()) invalidate_screen_area(b, nullptr);
    for (const Box& b : covered.boxes()) invalidate_screen_area(b, w);
}

// Whether `w` is `ancestor` or lies inside it.
bool within(const Window* w, const Window* ancestor) {
    for (; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

// Calls an enumeration callback, traced by its exported name: "NAME(hwnd, lParam) = result".
BOOL call_enum_proc(WNDENUMPROC proc, HWND hwnd, LPARAM lp) {
    Kernel& kernel = Kernel::get();
    auto as_window_proc = win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(proc);
    if (kernel.several_tasks())
        if (Task* t = kernel.current_task()) as_window_proc = kernel.proc_for_instance(as_window_proc, t->instance->handle);
    auto call = [&] { return win16_abi::call_procedure<BOOL>(as_window_proc, hwnd.value, lp); };
    Trace& trace = Trace::get();
    const char* name = trace.enabled() ? kernel.export_name(as_window_proc) : nullptr;
    if (!name) return call();
    trace.begin_with([&](TraceLine& line) { line << name << '(' << fmt::handle(hwnd) << ", " << fmt::lparam(lp) << ')'; });
    BOOL r = call();
    trace.end_with([&](TraceLine& line) { line << " = " << fmt::integer(r); });
    return r;
}

// Calls the callback for each window of the list (taken before the first call, as a callback may
// destroy windows), until it returns FALSE; whether it never did.
BOOL enumerate(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM lp) {
    for (HWND h : windows)
        if (User::get().window(h) && !call_enum_proc(proc, h, lp)) return FALSE;
    return TRUE;
}

}  // namespace

BOOL WINAPI SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT fuFlags) {
    ApiCall call("SetWindowPos", [&] {
        return fmt::handle(hwnd) + ", " + insert_after_name(hwndInsertAfter) + ", " + fmt::integer(x) + ", " + fmt::integer(y) +
               ", " + fmt::integer(cx) + ", " + fmt::integer(cy) + ", " + fmt::flags(fuFlags, swp_flags);
    });
    User& u = User::get();
    Window* w = u.window(hwnd);
    bool special = hwndInsertAfter.value <= 1 || hwndInsertAfter.value >= 0xFFFE;
    Window* after = special ? nullptr : u.window(hwndInsertAfter);
    bool reorder = !(fuFlags & SWP_NOZORDER);
    if (call.failing() || !w || (reorder && !special && (!after || after == w || after->parent != w->parent)))
        return call.returns<BOOL>(FALSE, "0");
    const HWND h = w->handle;

    bool hidden = false;
    if ((fuFlags & SWP_HIDEWINDOW) && w->visible) {
        hidden = true;
        hide_in_place(w);
        if (!(w = u.window(h))) return call.returns<BOOL>(TRUE, "1");
        if (u.active == w) activate_window(nullptr, WA_INACTIVE);
        if (!(w = u.window(h))) return call.returns<BOOL>(TRUE, "1");
    }
    int ox = w->parent ? w->parent->client.left : 0, oy = w->parent ? w->parent->client.top : 0;
    Box rect = w->rect;
    if (!(fuFlags & SWP_NOMOVE)) rect = rect.offset(ox + x - rect.left, oy + y - rect.top);
    if (!(fuFlags & SWP_NOSIZE)) rect = {rect.left, rect.top, rect.left + std::max(0, cx), rect.top + std::max(0, cy)};
    UINT pass = fuFlags & (SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
    if ((fuFlags & SWP_SHOWWINDOW) && !w->visible) pass |= SWP_SHOWWINDOW;
    // Hidden where it was, it has had its WINDOWPOS pair.
    bool changes = rect != w->rect || (pass & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || reorder;
    if (!hidden || changes) {
        set_window_rect(w, rect, pass);
        if (!(w = u.window(h))) return call.returns<BOOL>(TRUE, "1");
    }
    if (!(fuFlags & SWP_NOACTIVATE) && !w->is_child() && w->visible && u.active != w) {
        activate_window(w, WA_ACTIVE);
        if (!(w = u.window(h))) return call.returns<BOOL>(TRUE, "1");
    }
    if (reorder) {
        auto& list = siblings(w);
        if (hwndInsertAfter.value == 1) {
            restack(w, list.size());
        } else if (after && u.window(after->handle) && after->parent == w->parent) {
            // Just behind `after`, counted among the siblings without the window itself.
            auto index = [&](Window* of) { return std::size_t(std::find(list.begin(), list.end(), of) - list.begin()); };
            std::size_t at = index(after) - (index(w) < index(after) ? 1 : 0) + 1;
            restack(w, at);
        } else if (!after) {
            bring_to_top(w);
        }
    }
    return call.returns<BOOL>(TRUE, "1");
}

HWND WINAPI SetParent(HWND hwndChild, HWND hwndNewParent) {
    ApiCall call("SetParent", [&] { return fmt::handle(hwndChild) + ", " + fmt::handle(hwndNewParent); });
    User& u = User::get();
    Window* w = u.window(hwndChild);
    Window* parent = u.window(hwndNewParent);
    // A window cannot become a child of itself or of its own children.
    if (call.failing() || !w || (hwndNewParent && !parent) || within(parent, w)) return call.returns(HWND{}, "NULL");
    Window* old = w->parent;
    HWND before = old ? old->handle : HWND{};
    if (old == parent) return call.returns(before, fmt::handle(before));
    // It keeps its place relative to its parent's client area: the numbers stay, the screen moves.
    int dx = (parent ? parent->client.left : 0) - (old ? old->client.left : 0);
    int dy = (parent ? parent->client.top : 0) - (old ? old->client.top : 0);
    if (w->visible) invalidate_screen_area(w->rect, w);
    std::erase(siblings(w), w);
    w->parent = parent;
    siblings(w).insert(siblings(w).begin(), w);
    std::function<void(Window*)> shift = [&](Window* c) {
        c->rect = c->rect.offset(dx, dy);
        c->client = c->client.offset(dx, dy);
        c->update.offset(dx, dy);
        for (Window* g : c->children) shift(g);
    };
    shift(w);
    if (w->visible) {
        w->frame_dirty = true;
        invalidate(w, nullptr, true);
    }
    return call.returns(before, fmt::handle(before));
}

BOOL WINAPI EnumWindows(WNDENUMPROC wndenmprc, LPARAM lParam) {
    ApiCall call("EnumWindows", [&] {
        return fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(wndenmprc)) + ", " + fmt::lparam(lParam);
    });
    if (call.failing() || !wndenmprc) return call.returns<BOOL>(FALSE, "0");
    std::vector<HWND> tops;
    for (Window* t : User::get().top_levels)
        if (!t->destroying) tops.push_back(t->handle);
    BOOL r = enumerate(tops, wndenmprc, lParam);
    return call.returns(r, fmt::integer(r));
}

BOOL WINAPI EnumChildWindows(HWND hwndParent, WNDENUMPROC wndenmprc, LPARAM lParam) {
    ApiCall call("EnumChildWindows", [&] {
        return fmt::handle(hwndParent) + ", " +
               fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(wndenmprc)) + ", " + fmt::lparam(lParam);
    });
    Window* parent = User::get().window(hwndParent);
    if (call.failing() || !parent || !wndenmprc) return call.returns<BOOL>(FALSE, "0");
    // Every descendant, each child followed by its own children.
    std::vector<HWND> all;
    std::function<void(const Window*)> collect = [&](const Window* p) {
        for (const Window* c : p->children) {
            all.push_back(c->handle);
            collect(c);
        }
    };
    collect(parent);
    BOOL r = enumerate(all, wndenmprc, lParam);
    return call.returns(r, fmt::integer(r));
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
    ApiCall call("SetActiveWindow", [&] { return fmt::handle(hwnd); });
    User& u = User::get();
    Window* w = u.window(hwnd);
    HWND before = u.active ? u.active->handle : HWND{};
    if (call.failing() || !w || w->is_child()) return call.returns(HWND{}, "NULL");
    activate_window(w, WA_ACTIVE);
    return call.returns(before, fmt::handle(before));
}

// Windows 3.1's CloseWindow minimizes the window; it does not destroy it.
void WINAPI CloseWindow(HWND hwnd) {
    ApiCall call("CloseWindow", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w || w->is_child() || w->minimized()) return call.done();
    show_window(w, SW_MINIMIZE);
    call.done();
}

BOOL WINAPI OpenIcon(HWND hwnd) {
    ApiCall call("OpenIcon", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w || !w->minimized()) return call.returns<BOOL>(FALSE, "0");
    show_window(w, SW_SHOWNORMAL);
    return call.returns<BOOL>(TRUE, "1");
}
