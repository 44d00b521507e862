// Where a window shows on the screen: the one rule that painting, clipping and the window manager
// ask, so that what is drawn and what is uncovered always agree.
#include "controls/button.h"
#include "controls/combobox.h"
#include "screen.h"
#include "user.h"

namespace win16 {

namespace {

// A group box draws only its frame and title: the parent paints what lies inside it, as a parent
// that does not clip its children does, so that nothing of what was there before shows through.
bool paints_through(const Window* c) { return control_of<Button>(c) && (c->style & 0x0F) == BS_GROUPBOX; }

// Whether a dropped list lies over `w`: over every other window of its own top-level window, and
// over the windows of the top-level windows behind that one.
const Window* top_level_of(const Window* w) {
    while (w->parent) w = w->parent;
    return w;
}

bool under_dropped_list(const Window* w, const Window* list) {
    for (const Window* a = w; a; a = a->parent)
        if (a == list) return false;  // the list itself
    const Window* top = top_level_of(w);
    const Window* list_top = top_level_of(list);
    if (top == list_top) return true;
    for (const Window* t : User::get().top_levels) {
        if (t == list_top) return true;
        if (t == top) return false;
    }
    return false;
}

}  // namespace

Region visible_part(const Window* w, const Box& area, bool without_children) {
    Region r(area);
    const Window* dropped = dropped_list();
    if (dropped && !dropped->visible) dropped = nullptr;
    for (const Window* a = w; a; a = a->parent) {
        if (!a->visible) return {};
        if (a->parent && a->parent->minimized()) return {};  // an icon shows none of its children
        if (a == dropped && a->parent) {
            // A dropped list is clipped by no window of its family: only by the top-level
            // windows in front of its own.
            for (a = a->parent; a->parent; a = a->parent)
                if (!a->visible) return {};
            if (!a->visible) return {};
        }
        if (a->parent) r.intersect(a->parent->client);
        // Children overlap their siblings unless WS_CLIPSIBLINGS says otherwise (a group box
        // and the buttons inside it share their pixels).
        if (a->parent && !(a->style & WS_CLIPSIBLINGS)) continue;
        const auto& list = a->parent ? a->parent->children : User::get().top_levels;
        for (const Window* s : list) {
            if (s == a) break;
            if (s->visible) r.subtract(s->rect);
        }
    }
    if (without_children && !w->minimized())
        for (const Window* c : w->children)
            if (c->visible && !paints_through(c)) r.subtract(c->rect);
    if (dropped && under_dropped_list(w, dropped)) r.subtract(dropped->rect);
    r.intersect(Screen::get().box());
    return r;
}

Region visible_region(const Window* w, bool client_only) {
    return visible_part(w, client_only ? w->client : w->rect, true);
}

}  // namespace win16
