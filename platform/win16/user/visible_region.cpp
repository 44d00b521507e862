// Where a window shows on the screen: the one rule that painting, clipping and the window manager
// ask, so that what is drawn and what is uncovered always agree.
#include "controls/button.h"
#include "screen.h"
#include "user.h"

namespace win16 {

namespace {

// A group box draws only its frame and title: the parent paints what lies inside it, as a parent
// that does not clip its children does, so that nothing of what was there before shows through.
bool paints_through(const Window* c) { return control_of<Button>(c) && (c->style & 0x0F) == BS_GROUPBOX; }

}  // namespace

Region visible_part(const Window* w, const Box& area, bool without_children) {
    Region r(area);
    for (const Window* a = w; a; a = a->parent) {
        if (!a->visible) return {};
        if (a->parent && a->parent->minimized()) return {};  // an icon shows none of its children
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
    r.intersect(Screen::get().box());
    return r;
}

Region visible_region(const Window* w, bool client_only) {
    return visible_part(w, client_only ? w->client : w->rect, true);
}

}  // namespace win16
