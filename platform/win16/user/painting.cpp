// Painting: the invalid part of each window, BeginPaint and EndPaint, the frame, the desktop,
// and what a window uncovers when it moves or goes away.
#include "brush_fill.h"
#include "caret.h"
#include "device_context.h"
#include "drivers/display/font.h"
#include "menu.h"
#include "painter.h"
#include "screen.h"
#include "scroll_bars.h"
#include "user.h"

#include <utility>

namespace win16 {

namespace {

// Whether every pixel of `inner` lies in `outer` (an empty box lies anywhere).
bool within(const Box& inner, const Box& outer) {
    return inner.empty() || (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
                             inner.bottom <= outer.bottom);
}

// What a change of the screen in `area` leaves to paint again on a window and its children,
// parents first: the frame where the area meets it, the client area with erasing.
void uncovered_on(Window* w, const Box& area, const Window* except) {
    if (w != except && w->visible) {
        if (!w->icon_title.intersect(area).empty()) w->frame_dirty = true;  // the title shows there
        Box met = w->rect.intersect(area);
        if (!met.empty()) {
            if (!within(met, w->client) || w->minimized()) w->frame_dirty = true;
            Box inside = w->client.intersect(area);
            if (!inside.empty()) {
                w->update.unite(inside);
                w->erase = true;
            }
        }
    }
    for (Window* c : w->children) uncovered_on(c, area, except);
}

// What another window paints or makes invalid there spoils the bits a save-bits window keeps.
void spoil_saved_bits(Window* w, const Region& area) {
    Window* top = w->top_level();
    const std::vector<Window*>& keeping = windows_keeping_bits();
    for (std::size_t i = 0; i < keeping.size();) {  // a spoiled one leaves the list
        Window* t = keeping[i];
        bool spoiled = false;
        if (t != top && !t->parent) {
            Region under = area;
            under.intersect(t->saved_bits.box());
            spoiled = !under.empty();
        }
        if (spoiled) t->saved_bits.clear();
        else ++i;
    }
}

}  // namespace

bool needs_paint(const Window* w) { return w->visible && (!w->update.empty() || w->frame_dirty); }

void invalidate(Window* w, const Box* client_box, bool erase) {
    Box area = client_box ? client_box->offset(w->client.left, w->client.top).intersect(w->client) : w->client;
    if (area.empty()) return;
    spoil_saved_bits(w, Region(area));
    w->update.unite(area);
    if (erase) w->erase = true;
}

void invalidate_screen_area(const Box& area, const Window* except) {
    User& u = User::get();
    Screen& screen = Screen::get();
    // A save-bits window that nothing was drawn under puts back what it covered, where it is no
    // longer: moved or resized, it still covers the rest, which it paints itself.
    Region rest(area);
    if (except && !except->saved_bits.empty()) {
        // Restored from where they are kept, not copied first: a copy would be a fresh block as large.
        const Box saved = except->saved_bits.box();
        Region back(area);
        back.intersect(saved);
        if (except->visible) back.subtract(except->rect);
        screen.framebuffer().restore(except->saved_bits.block(), back);
        const_cast<Window*>(except)->saved_bits.clear();
        rest.subtract(saved);
        if (rest.empty()) return;
    }
    Region desktop(rest);
    desktop.intersect(screen.box());
    for (Window* t : u.top_levels) {
        if (desktop.empty()) break;
        if (t == except || !t->visible) continue;
        desktop.subtract(t->rect);
    }
    if (!desktop.empty()) paint_desktop(desktop);
    // Each top-level window, front to back, gets the part of the area that none in front of it
    // covers: a window wholly behind others is not touched, and the walk ends once nothing of the
    // area is left.
    Region left(rest);
    for (Window* t : u.top_levels) {
        if (left.empty()) break;
        if (t == except || !t->visible) continue;
        if (!t->icon_title.empty()) {
            Region title = left;
            title.intersect(t->icon_title);
            if (!title.empty()) t->frame_dirty = true;  // the title shows there
        }
        Region part = left;
        part.intersect(t->rect);
        for (const Box& b : part.boxes()) uncovered_on(t, b, except);
        left.subtract(t->rect);
    }
}

void paint_desktop(const Region& area) {
    Screen& s = Screen::get();
    look::paint_desktop(s.framebuffer(), area, s.box());
}


void paint_frame(Window* w) {
    if (!w->visible) return;
    w->frame_dirty = false;
    Framebuffer& fb = Screen::get().framebuffer();
    if (w->minimized()) {
        // An icon's frame is its title, under it; its picture is painted in its client area.
        w->icon_title = look::icon_title_box(w->rect.left, w->rect.top, w->text);
        Region clip = visible_part(w, w->icon_title, false);
        look::paint_icon_title(fb, clip, w->rect.left, w->rect.top, w->text, w->caption_active);
        spoil_saved_bits(w, clip);
        return;
    }
    Region clip = visible_region(w, false);
    clip.subtract(w->client);
    if (clip.empty()) return;
    look::paint_window_frame(fb, clip, Frame(w).look(w->caption_active || w->is_child()));
    paint_window_scroll_bars(w, fb, clip);
    spoil_saved_bits(w, clip);
}

void forget_icon_title(Window* w) {
    if (w->icon_title.empty()) return;
    const Box gone = w->icon_title;
    w->icon_title = {};
    invalidate_screen_area(gone, w);
}

UINT paint_message(const Window* w) { return w->minimized() && w->cls->icon ? WM_PAINTICON : WM_PAINT; }
UINT erase_message(const Window* w) { return w->minimized() && w->cls->icon ? WM_ICONERASEBKGND : WM_ERASEBKGND; }

HDC get_window_dc(Window* w, bool client) {
    Region clip = visible_region(w, client);
    Box origin = client ? w->client : w->rect;
    return Gdi::get().create_display_dc(w->handle, origin.left, origin.top, std::move(clip));
}

bool erase_background(Window* w, HDC hdc) {
    DeviceContext* dc = Gdi::get().dc(hdc);
    COLORREF color;
    // The class brush as it fills: dithered, hatched or patterned; the null brush erases nothing.
    if (!dc || !Gdi::get().brush_color(HGDIOBJ(w->cls->background), color)) return false;
    Painter p(*dc);
    return fill_with_brush(p, dc->clip.bounds(), HGDIOBJ(w->cls->background));
}

HDC begin_paint(Window* w, PAINTSTRUCT& ps) {
    ps = {};
    const HWND h = w->handle;
    if (w->frame_dirty && w->minimized()) paint_frame(w);  // an icon has no frame to send WM_NCPAINT for
    else if (w->frame_dirty) send_message(w, WM_NCPAINT, 1, 0);
    if (!(w = User::get().window(h))) return HDC{};  // destroyed in WM_NCPAINT
    w->frame_dirty = false;
    Region clip = w->update;
    clip.intersect(visible_region(w, true));
    Box bounds = w->update.empty() ? Box{} : w->update.bounds().offset(-w->client.left, -w->client.top);
    bool erase = w->erase;
    w->update.clear();  // BeginPaint validates the update region
    w->erase = false;
    w->in_paint = true;
    caret_paint_begins(w);
    HDC hdc = Gdi::get().create_display_dc(w->handle, w->client.left, w->client.top, std::move(clip));
    ps.hdc = hdc;
    ps.rcPaint = {short(bounds.left), short(bounds.top), short(bounds.right), short(bounds.bottom)};
    if (erase) ps.fErase = send_message(w, erase_message(w), hdc.value, 0) ? 0 : 1;
    return hdc;
}

void paint_frame_and_erase(Window* w) {
    const HWND h = w->handle;
    if (w->minimized()) paint_frame(w);
    else w->frame_dirty = false, send_message(w, WM_NCPAINT, 1, 0);
    if (!(w = User::get().window(h)) || !w->erase || w->update.empty()) return;
    Region clip = w->update;
    clip.intersect(visible_region(w, true));
    HDC hdc = Gdi::get().create_display_dc(w->handle, w->client.left, w->client.top, std::move(clip));
    LRESULT erased = send_message(w, erase_message(w), hdc.value, 0);
    Gdi::get().delete_dc(hdc);
    if (erased && (w = User::get().window(h))) w->erase = false;
}

void end_paint(Window* w, const PAINTSTRUCT& ps) {
    if (DeviceContext* dc = Gdi::get().dc(ps.hdc)) spoil_saved_bits(w, dc->clip);
    Gdi::get().delete_dc(ps.hdc);
    if (w->in_paint) caret_paint_ends(w);  // an EndPaint without its BeginPaint shows nothing
    w->in_paint = false;
}

void update_window(Window* w) {
    if (!w || !w->visible) return;
    if (w->minimized() && w->frame_dirty) paint_frame(w);  // the title needs no message
    if (needs_paint(w)) send_message(w, paint_message(w), 0, 0);
    for (Window* c : w->children) update_window(c);
}

}  // namespace win16
