// Questions about the family of windows and their places: parent and owner, siblings in their
// order front to back, a window by its class and title, which window lies under a point, and
// points moved between a client area and the screen.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <strings.h>

using namespace win16;

namespace {

// Answers queries by walking the window tree held by User; BringWindowToTop is the one call here
// that asks for a change in the order. The entry points open an ApiCall that formats their
// arguments for the trace, turn a given handle into a Window, and finish through call.returns or
// call.done. A handle that yields no window gives NULL, 0 or FALSE, or leaves the caller's point
// untouched. Sibling lists run front to back, so a search that stops at its first match finds the
// frontmost window. Window and client boxes are in screen coordinates, so converting a point needs
// just the client origin.
constexpr fmt::Name relations[] = {
    {GW_HWNDFIRST, "GW_HWNDFIRST"}, {GW_HWNDLAST, "GW_HWNDLAST"}, {GW_HWNDNEXT, "GW_HWNDNEXT"},
    {GW_HWNDPREV, "GW_HWNDPREV"},   {GW_OWNER, "GW_OWNER"},       {GW_CHILD, "GW_CHILD"},
};

Window* window_of(HWND h) { return User::get().window(h); }
// Passes null through as a NULL handle, so results of related() and parent links can be handed
// over unchecked.
HWND handle_of(const Window* w) { return w ? w->handle : HWND{}; }

// The windows that share a window's place in the order: its parent's children, or the top levels.
const std::vector<Window*>& siblings(const Window* w) {
    return w->parent ? w->parent->children : User::get().top_levels;
}

// Finds the window's position in its sibling list and steps from there: among A, B, C, the next
// after B is C, and the next after C is null. Both steps test for end() first, so a window absent
// from the list gives null too. Owner and first child come from the window itself, and an unknown
// relation gives null.
Window* related(Window* w, UINT rel) {
    const auto& list = siblings(w);
    auto it = std::find(list.begin(), list.end(), w);
    switch (rel) {
    case GW_HWNDFIRST: return list.empty() ? nullptr : list.front();
    case GW_HWNDLAST: return list.empty() ? nullptr : list.back();
    case GW_HWNDNEXT: return it == list.end() || it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == list.end() || it == list.begin() ? nullptr : *(it - 1);
    case GW_OWNER: return w->owner;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    }
    return nullptr;
}

// A null `wanted` accepts any text; otherwise the whole text must agree, ignoring case.
bool matches(const char* wanted, const std::string& have) {
    return !wanted || strcasecmp(wanted, have.c_str()) == 0;
}

// A class name or a class atom (MAKEINTRESOURCE) that a window's class answers to.
bool class_matches(const char* wanted, const WindowClass* c) {
    auto atom = reinterpret_cast<std::uintptr_t>(wanted);
    // Must come before the string comparison: a value below 0x10000 is an atom, not an address,
    // and reading it as text would fault. Null skips this test and matches any class.
    if (wanted && atom < 0x10000) return c->atom == atom;
    return matches(wanted, c->name);
}

std::string shown(const POINT& p) { return fmt::point(p); }

}  // namespace

HWND WINAPI GetParent(HWND hwnd) {
    ApiCall call("GetParent", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    // A child reports its parent; a window without one reports its owner, or NULL if it has none.
    HWND p = w ? handle_of(w->parent ? w->parent : w->owner) : HWND{};
    return call.returns(p, fmt::handle(p));
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    ApiCall call("GetDlgCtrlID", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    int id = w && w->is_child() ? w->id : 0;
    return call.returns(id, fmt::integer(id));
}

HWND WINAPI GetWindow(HWND hwnd, UINT fuRel) {
    ApiCall call("GetWindow", [&] { return fmt::handle(hwnd) + ", " + fmt::named(fuRel, relations); });
    Window* w = window_of(hwnd);
    HWND h = w && !call.failing() ? handle_of(related(w, fuRel)) : HWND{};
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI GetNextWindow(HWND hwnd, UINT uFlag) {
    ApiCall call("GetNextWindow", [&] { return fmt::handle(hwnd) + ", " + fmt::named(uFlag, relations); });
    Window* w = window_of(hwnd);
    // Other relations, such as GW_OWNER, give NULL here although related() could answer them.
    bool ok = w && (uFlag == GW_HWNDNEXT || uFlag == GW_HWNDPREV);
    HWND h = ok ? handle_of(related(w, uFlag)) : HWND{};
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI GetTopWindow(HWND hwnd) {
    ApiCall call("GetTopWindow", [&] { return fmt::handle(hwnd); });
    // NULL stands for the desktop, whose children are the top-level windows.
    Window* w = window_of(hwnd);
    // A non-NULL handle without a window leaves the list null, so it gives NULL and not the
    // frontmost top-level window.
    const std::vector<Window*>* list = hwnd ? (w ? &w->children : nullptr) : &User::get().top_levels;
    HWND h = list && !list->empty() ? list->front()->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI IsChild(HWND hwndParent, HWND hwnd) {
    ApiCall call("IsChild", [&] { return fmt::handle(hwndParent) + ", " + fmt::handle(hwnd); });
    Window* parent = window_of(hwndParent);
    BOOL r = FALSE;
    // Climbs by parent links and stops at the first window that is not a child, so owners are not
    // followed. The comparison starts with the parent, so a window is not its own child.
    for (Window* w = window_of(hwnd); parent && w && w->is_child(); w = w->parent)
        if (w->parent == parent) r = TRUE;
    return call.returns(r, fmt::integer(r));
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    ApiCall call("IsWindowVisible", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    BOOL r = w != nullptr;
    // One hidden ancestor is enough for FALSE, even when the window's own flag is set.
    for (; w; w = w->parent)
        if (!w->visible) r = FALSE;
    return call.returns(r, fmt::integer(r));
}

HWND WINAPI FindWindow(LPCSTR lpszClassName, LPCSTR lpszTitle) {
    ApiCall call("FindWindow", [&] { return fmt::resource(lpszClassName, {}) + ", " + fmt::string(lpszTitle); });
    if (call.failing() || !readable_names(lpszClassName, lpszTitle)) return call.returns(HWND{}, "NULL");
    // With both names null this returns the frontmost top-level window that is not being
    // destroyed.
    for (Window* t : User::get().top_levels)
        if (!t->destroying && class_matches(lpszClassName, t->cls) && matches(lpszTitle, t->text))
            return call.returns(t->handle, fmt::handle(t->handle));
    return call.returns(HWND{}, "NULL");
}

void WINAPI BringWindowToTop(HWND hwnd) {
    ApiCall call("BringWindowToTop", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.done();
    bring_to_top(w);
    call.done();
}

void WINAPI ClientToScreen(HWND hwnd, POINT* lppt) {
    ApiCall call("ClientToScreen", [&] { return fmt::handle(hwnd) + ", " + (readable(lppt, sizeof *lppt) ? shown(*lppt) : fmt::pointer(lppt)); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || !writable(lppt, sizeof *lppt)) return call.done();
    // The sum is cut to 16 bits and wraps: 32760 plus a client origin of 100 is 32860, stored as
    // -32676.
    lppt->x = short(lppt->x + w->client.left);
    lppt->y = short(lppt->y + w->client.top);
    call.done(shown(*lppt));
}

void WINAPI ScreenToClient(HWND hwnd, POINT* lppt) {
    ApiCall call("ScreenToClient", [&] { return fmt::handle(hwnd) + ", " + (readable(lppt, sizeof *lppt) ? shown(*lppt) : fmt::pointer(lppt)); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || !writable(lppt, sizeof *lppt)) return call.done();
    // Points left of or above the client area come out negative: with a client origin of 120,
    // screen 100 becomes -20.
    lppt->x = short(lppt->x - w->client.left);
    lppt->y = short(lppt->y - w->client.top);
    call.done(shown(*lppt));
}

HWND WINAPI WindowFromPoint(POINT pt) {
    ApiCall call("WindowFromPoint", [&] { return shown(pt); });
    // Hidden windows are passed over, and a disabled child leaves the point to its parent.
    Window* w = nullptr;
    // Unlike the search among children below, this does not test `enabled`, so a disabled
    // top-level window is still found.
    for (Window* t : User::get().top_levels)
        if (t->visible && t->rect.contains(pt.x, pt.y)) {
            w = t;
            break;
        }
    // Goes one level deeper on each pass. A point on the frame, outside the client box, ends the
    // descent, so the window itself is returned without looking at its children.
    while (w && w->client.contains(pt.x, pt.y)) {
        auto& kids = w->children;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [&](Window* c) { return c->visible && c->enabled && c->rect.contains(pt.x, pt.y); });
        if (it == kids.end()) break;
        w = *it;
    }
    HWND h = handle_of(w);
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI ChildWindowFromPoint(HWND hwndParent, POINT pt) {
    ApiCall call("ChildWindowFromPoint", [&] { return fmt::handle(hwndParent) + ", " + shown(pt); });
    Window* parent = window_of(hwndParent);
    if (call.failing() || !parent) return call.returns(HWND{}, "NULL");
    // The point is in the parent's client coordinates; hidden and disabled children count.
    int x = parent->client.left + pt.x, y = parent->client.top + pt.y;
    // Tests the whole window and not just the client area: with a left edge at 100 and a client
    // origin at 104, pt.x = -2 is screen 102 and still inside horizontally.
    if (!parent->rect.contains(x, y)) return call.returns(HWND{}, "NULL");
    HWND h = parent->handle;
    // Looks at direct children only and takes the frontmost hit; when none contains the point, the
    // parent's own handle stands.
    for (Window* c : parent->children)
        if (c->rect.contains(x, y)) {
            h = c->handle;
            break;
        }
    return call.returns(h, fmt::handle(h));
}
