// ScrollDC: the pixels of a rectangle of a display context moved by dx, dy, and the part that
// then needs painting, given back as a region and its bounding rectangle. Nothing is invalidated:
// the program paints what the update region says.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "screen.h"
#include "trace_format.h"

#include <algorithm>

using namespace win16;

namespace {

Region* region_of(HRGN h) {
    GdiObject* o = Gdi::get().object_of(HGDIOBJ(h), GdiObject::Kind::Region);
    return o ? &o->region : nullptr;
}

std::string shown_rect(const RECT* r) { return r && readable(r, sizeof *r) ? fmt::rect(*r) : fmt::pointer(r); }

// A logical rectangle of the context as screen pixels.
Box on_surface(const DeviceContext& dc, const RECT& r) {
    const Point a = dc.to_surface(r.left, r.top), b = dc.to_surface(r.right, r.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// The scroll and clip rectangles are logical; without lprcScroll the whole context scrolls, and
// without lprcClip the pixels may go anywhere in it. The update region and rectangle are in the
// context's device units (client coordinates for a window's context): what the scroll uncovered,
// and what it brought in from outside the visible part, within the clip rectangle.
BOOL WINAPI ScrollDC(HDC hdc, int dx, int dy, const RECT FAR* lprcScroll, const RECT FAR* lprcClip, HRGN hrgnUpdate,
                     RECT FAR* lprcUpdate) {
    ApiCall call("ScrollDC", [&] {
        return fmt::handle(hdc) + ", " + fmt::integer(dx) + ", " + fmt::integer(dy) + ", " + shown_rect(lprcScroll) +
               ", " + shown_rect(lprcClip) + ", " + fmt::handle(hrgnUpdate) + ", " + (lprcUpdate ? "&RECT" : "NULL");
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    Region* update_rgn = hrgnUpdate ? region_of(hrgnUpdate) : nullptr;
    if (call.failing() || !dc || dc->kind() != DeviceContext::Kind::Display || dc->info_only ||
        (hrgnUpdate && !update_rgn) || (lprcScroll && !readable(lprcScroll, sizeof *lprcScroll)) ||
        (lprcClip && !readable(lprcClip, sizeof *lprcClip)) || (lprcUpdate && !writable(lprcUpdate, sizeof *lprcUpdate)))
        return call.returns<BOOL>(FALSE, "0");

    const Region& visible = dc->drawing_clip();
    const Box whole = dc->clip.bounds();  // the window's visible part, whatever the program clips
    const Box area = lprcScroll ? on_surface(*dc, *lprcScroll) : whole;
    const Box clip = lprcClip ? on_surface(*dc, *lprcClip) : whole;
    // A device pixel moves as many pixels as a logical one does.
    const Point origin = dc->to_surface(0, 0), moved = dc->to_surface(dx, dy);
    const int ddx = moved.x - origin.x, ddy = moved.y - origin.y;

    // Where the pixels land: inside the clip rectangle and the visible part.
    Region target(area.offset(ddx, ddy).intersect(clip));
    target.intersect(visible);
    // What they bring along: only what was visible to begin with.
    Region source(area);
    source.intersect(visible);
    source.offset(ddx, ddy);
    Region landed = target;
    landed.intersect(source);

    Framebuffer& fb = Screen::get().framebuffer();
    // Only what may be drawn is read: a rectangle far larger than the screen costs nothing.
    if (const Box from = area.intersect(whole); !from.empty() && !landed.empty()) {
        PixelBlock block = fb.save(from);
        fb.blit(from.left + ddx, from.top + ddy, block, std::nullopt, landed);
    }

    // To paint: the scrolled rectangle's visible part within the clip, less what was brought in.
    Region update(area.intersect(clip));
    update.intersect(visible);
    update.unite(target);
    update.subtract(landed);
    update.offset(-dc->origin_x, -dc->origin_y);
    if (update_rgn) *update_rgn = update;
    std::string shown;
    if (lprcUpdate) {
        const Box b = update.bounds();
        *lprcUpdate = RECT{short(b.left), short(b.top), short(b.right), short(b.bottom)};
        shown = ", " + fmt::rect(*lprcUpdate);
    }
    return call.returns<BOOL>(TRUE, "1", shown);
}
