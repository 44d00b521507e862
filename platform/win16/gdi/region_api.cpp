// Regions and clipping: rectangle regions and their combinations, the clip region of a context
// (SelectClipRgn, IntersectClipRect, ExcludeClipRect, OffsetClipRgn), and what it lets through.
// Regions are in device units; the clip calls that take rectangles take logical ones.
#include <windows.h>

#include "api_call.h"
#include "clipping.h"
#include "device_context.h"
#include "far_pointers.h"
#include "gdi_names.h"
#include "trace_format.h"

#include <algorithm>

using namespace win16;

namespace {

using Kind = GdiObject::Kind;

// The pointer leads into the object behind the handle, so writing through it changes the region
// the program holds. Callers must test for null, which stands for a handle that gave no region.
Region* region_of(HRGN h) {
    GdiObject* o = Gdi::get().object_of(HGDIOBJ(h), Kind::Region);
    return o ? &o->region : nullptr;
}

// Coordinates are 16-bit values in Windows 3.1: larger ones are held at the nearest.
int w16(long long v) { return int(std::clamp<long long>(v, -32768, 32767)); }

// Puts the corners in order, so that (10, 5, 2, 1) becomes (2, 1, 10, 5). Callers may pass corners
// either way round, and a mapping may flip an axis.
Box normalized(int l, int t, int r, int b) { return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }
// Each coordinate is held to 16 bits before the corners are ordered: (40000, 0, 10, 5) becomes
// (10, 0, 32767, 5).
Box normalized16(int l, int t, int r, int b) { return normalized(w16(l), w16(t), w16(r), w16(b)); }

std::string ints(std::initializer_list<int> v) {
    std::string s;
    for (int i : v) s += (s.empty() ? "" : ", ") + fmt::integer(i);
    return s;
}

// Derives the returned number and its name in the trace from the same value, ERROR included, so
// the two can't disagree.
int kind_result(ApiCall& call, int kind) { return call.returns(kind, fmt::named(std::uint32_t(kind), fmt::region_kinds)); }

// An empty box isn't an error: the object keeps its default region and is still added. Ownership
// moves to the Gdi object table, and the program gets only the handle.
HRGN new_region(ApiCall& call, const Box& b) {
    auto o = std::make_unique<GdiObject>();
    o->kind = Kind::Region;
    if (!b.empty()) o->region = Region(b);
    const HRGN h(Gdi::get().add_object(std::move(o)));
    return call.returns(h, fmt::handle(h));
}

// A logical rectangle of the context in device units.
Box device_box(const DeviceContext& dc, int l, int t, int r, int b) {
    // Both corners go through the mapping, not a corner and a size, so origin and scale apply
    // alike to each. The result is ordered afterwards because an axis that runs the other way
    // swaps the edges.
    const Point a = dc.mapping.to_device(l, t), c = dc.mapping.to_device(r, b);
    return normalized(a.x, a.y, c.x, c.y);
}

// Changes the clip region of the context (made from the whole visible part when it has none).
template <class Change>
int change_clip(ApiCall& call, HDC hdc, Change change) {
    // The change is made to a local copy and takes effect only through select_clip, whose result
    // is the kind reported. The callback also gets the context, since its rectangle is still in
    // logical units.
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return kind_result(call, ERROR);
    Region clip = device_clip(*dc);
    change(*dc, clip);
    return kind_result(call, select_clip(*dc, &clip));
}

}  // namespace

HRGN WINAPI CreateRectRgn(int l, int t, int r, int b) {
    ApiCall call("CreateRectRgn", [&] { return ints({l, t, r, b}); });
    if (call.failing()) return call.returns(HRGN{}, "NULL");
    return new_region(call, normalized16(l, t, r, b));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprc) {
    // Tested before the call record is made, because the lambda that shows the arguments reads the
    // rectangle only when this is true.
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("CreateRectRgnIndirect", [&] { return ok ? fmt::rect(*lprc) : fmt::pointer(lprc); });
    if (call.failing() || !ok) return call.returns(HRGN{}, "NULL");
    return new_region(call, normalized16(lprc->left, lprc->top, lprc->right, lprc->bottom));
}

void WINAPI SetRectRgn(HRGN hrgn, int l, int t, int r, int b) {
    ApiCall call("SetRectRgn", [&] { return fmt::handle(hrgn) + ", " + ints({l, t, r, b}); });
    Region* rgn = region_of(hrgn);
    if (call.failing() || !rgn) return call.done();
    // Only the contents are replaced, so the handle stays the same. A rectangle without area
    // leaves an empty region.
    const Box box = normalized16(l, t, r, b);
    *rgn = box.empty() ? Region() : Region(box);
    call.done();
}

int WINAPI CombineRgn(HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, int fnCombineMode) {
    ApiCall call("CombineRgn", [&] {
        return fmt::handle(hrgnDest) + ", " + fmt::handle(hrgnSrc1) + ", " + fmt::handle(hrgnSrc2) + ", " +
               fmt::named(std::uint32_t(fnCombineMode), fmt::combine_modes);
    });
    Region *dest = region_of(hrgnDest), *a = region_of(hrgnSrc1), *b = region_of(hrgnSrc2);
    // RGN_COPY uses the first source alone, so only that mode accepts a second handle that is no
    // region. The range test leaves RGN_COPY as the one mode that reaches the default case below.
    if (call.failing() || !dest || !a || (fnCombineMode != RGN_COPY && !b) || fnCombineMode < RGN_AND || fnCombineMode > RGN_COPY)
        return kind_result(call, ERROR);
    // The result is built in a copy because the destination may be the same region as either
    // source. Writing to it earlier could change a source that is still to be read.
    Region r = *a;
    switch (fnCombineMode) {
        case RGN_AND: r.intersect(*b); break;
        case RGN_OR: r.unite(*b); break;
        // Exclusive or is the union less the intersection. For columns [0, 10) and [5, 15) the
        // union is [0, 15) and the common part [5, 10), which leaves [0, 5) and [10, 15).
        case RGN_XOR: {
            Region both = *a;
            both.intersect(*b);
            r.unite(*b);
            r.subtract(both);
            break;
        }
        case RGN_DIFF: r.subtract(*b); break;
        default: break;
    }
    *dest = std::move(r);
    return kind_result(call, region_kind(*dest));
}

int WINAPI OffsetRgn(HRGN hrgn, int nXOffset, int nYOffset) {
    ApiCall call("OffsetRgn", [&] { return fmt::handle(hrgn) + ", " + ints({nXOffset, nYOffset}); });
    Region* rgn = region_of(hrgn);
    if (call.failing() || !rgn) return kind_result(call, ERROR);
    // The region moves in place under the same handle. Each offset is first held to the 16-bit
    // range, so 40000 moves it by 32767.
    rgn->offset(w16(nXOffset), w16(nYOffset));
    return kind_result(call, region_kind(*rgn));
}

int WINAPI GetRgnBox(HRGN hrgn, RECT* lprc) {
    ApiCall call("GetRgnBox", [&] { return fmt::handle(hrgn) + ", &RECT"; });
    Region* rgn = region_of(hrgn);
    // All checks come before the store, so the caller's rectangle is left untouched when ERROR is
    // returned.
    if (call.failing() || !rgn || !writable(lprc, sizeof *lprc)) return kind_result(call, ERROR);
    const Box b = rgn->bounds();
    *lprc = RECT{short(b.left), short(b.top), short(b.right), short(b.bottom)};
    const int kind = region_kind(*rgn);
    return call.returns(kind, fmt::named(std::uint32_t(kind), fmt::region_kinds), ", " + fmt::rect(*lprc));
}

BOOL WINAPI PtInRegion(HRGN hrgn, int nXPos, int nYPos) {
    ApiCall call("PtInRegion", [&] { return fmt::handle(hrgn) + ", " + ints({nXPos, nYPos}); });
    Region* rgn = region_of(hrgn);
    // The order matters: the handle's region is tested before it is used. A bad handle and a point
    // outside both give 0.
    const BOOL in = !call.failing() && rgn && rgn->contains(nXPos, nYPos);
    return call.returns(in, fmt::integer(in));
}

BOOL WINAPI EqualRgn(HRGN hrgnSrc1, HRGN hrgnSrc2) {
    ApiCall call("EqualRgn", [&] { return fmt::handle(hrgnSrc1) + ", " + fmt::handle(hrgnSrc2); });
    Region *a = region_of(hrgnSrc1), *b = region_of(hrgnSrc2);
    if (call.failing() || !a || !b) return call.returns<BOOL>(0, "0");
    // Equal when neither has a pixel the other lacks.
    Region ab = *a, ba = *b;
    // Both differences are needed. With a as columns [0, 5) and b as [0, 10), a less b is empty,
    // but b less a leaves [5, 10). The copies keep the program's regions unchanged.
    ab.subtract(*b);
    ba.subtract(*a);
    const BOOL eq = ab.empty() && ba.empty();
    return call.returns(eq, fmt::integer(eq));
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
    ApiCall call("SelectClipRgn", [&] { return fmt::handle(hdc) + ", " + fmt::handle(hrgn); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    Region* rgn = hrgn ? region_of(hrgn) : nullptr;
    // A null handle is valid and reaches select_clip as a null region. A handle that isn't null
    // but names no region must fail here, or it would be taken for that case.
    if (call.failing() || !dc || (hrgn && !rgn)) return kind_result(call, ERROR);
    return kind_result(call, select_clip(*dc, rgn));
}

int WINAPI IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    ApiCall call("IntersectClipRect", [&] { return fmt::handle(hdc) + ", " + ints({l, t, r, b}); });
    return change_clip(call, hdc, [&](DeviceContext& dc, Region& clip) { clip.intersect(device_box(dc, l, t, r, b)); });
}

int WINAPI ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    ApiCall call("ExcludeClipRect", [&] { return fmt::handle(hdc) + ", " + ints({l, t, r, b}); });
    return change_clip(call, hdc, [&](DeviceContext& dc, Region& clip) { clip.subtract(device_box(dc, l, t, r, b)); });
}

int WINAPI OffsetClipRgn(HDC hdc, int nXOffset, int nYOffset) {
    ApiCall call("OffsetClipRgn", [&] { return fmt::handle(hdc) + ", " + ints({nXOffset, nYOffset}); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return kind_result(call, ERROR);
    // Without a clip region of its own the context has nothing to move.
    if (dc->user_clip) {
        // An offset is a distance, so the mapped origin is subtracted to leave only the scale.
        // With an origin at 100 and two pixels to a unit, an offset of 5 maps to 110, and the move
        // is 10.
        const Point a = dc->mapping.to_device(0, 0), b = dc->mapping.to_device(nXOffset, nYOffset);
        Region moved = *dc->user_clip;
        moved.offset(b.x - a.x, b.y - a.y);
        select_clip(*dc, &moved);
    }
    // The kind is that of the clip in force after the call, whether or not anything was moved.
    return kind_result(call, region_kind(device_clip(*dc)));
}

BOOL WINAPI PtVisible(HDC hdc, int nXPos, int nYPos) {
    ApiCall call("PtVisible", [&] { return fmt::handle(hdc) + ", " + ints({nXPos, nYPos}); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<BOOL>(0, "0");
    // The point is taken to surface coordinates because it is tested against the drawing clip.
    // RectVisible below works in device units with device_clip instead; the two pairs must not be
    // mixed.
    const Point p = dc->to_surface(nXPos, nYPos);
    const BOOL in = dc->drawing_clip().contains(p.x, p.y);
    return call.returns(in, fmt::integer(in));
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* lprc) {
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("RectVisible", [&] { return fmt::handle(hdc) + ", " + (ok ? fmt::rect(*lprc) : fmt::pointer(lprc)); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || !ok) return call.returns<BOOL>(0, "0");
    const Box b = device_box(*dc, lprc->left, lprc->top, lprc->right, lprc->bottom);
    // Intersecting a copy leaves the context's clip alone. One shared pixel is enough for a
    // non-zero result, so a partly covered rectangle counts as visible.
    Region r = device_clip(*dc);
    r.intersect(b);
    const BOOL in = !r.empty();
    return call.returns(in, fmt::integer(in));
}

int WINAPI GetClipBox(HDC hdc, RECT* lprc) {
    ApiCall call("GetClipBox", [&] { return fmt::handle(hdc) + ", &RECT"; });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || !writable(lprc, sizeof *lprc)) return kind_result(call, ERROR);
    const Region clip = device_clip(*dc);
    const Box b = clip.bounds();
    // The bounds are in device units and the caller expects logical ones. They are ordered again
    // after the conversion, since the mapping may flip an axis.
    const Point a = dc->mapping.to_logical(b.left, b.top), c = dc->mapping.to_logical(b.right, b.bottom);
    const Box l = normalized(a.x, a.y, c.x, c.y);
    *lprc = RECT{short(l.left), short(l.top), short(l.right), short(l.bottom)};
    // Taken from the clip itself and not from the box, which is only its bounds and would hide a
    // more complex shape.
    const int kind = region_kind(clip);
    return call.returns(kind, fmt::named(std::uint32_t(kind), fmt::region_kinds), ", " + fmt::rect(*lprc));
}
