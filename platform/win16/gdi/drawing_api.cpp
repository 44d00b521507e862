// GDI's drawing calls: lines and the current position, figures, polygons, pixels, flood fills,
// LineDDA, PatBlt, and the ROP2 and fill modes. Coordinates are logical; a printer's context or an
// information context draws nothing, and the call fails.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "figures.h"
#include "gdi_names.h"
#include "kernel.h"
#include "raster_ops.h"
#include "trace.h"
#include "trace_format.h"

#include <vector>

using namespace win16;

namespace {

// Puts the separator before each value, so the result can follow the handle directly: ints({3, 4})
// gives ", 3, 4", and an empty list gives an empty string.
std::string ints(std::initializer_list<int> v) {
    std::string s;
    for (int i : v) s += ", " + fmt::integer(i);
    return s;
}

// The drawing of one call: fails (FALSE) for a bad handle, a failure asked for, or a context that
// draws nowhere.
template <class Draw>
BOOL draw(ApiCall& call, HDC hdc, Draw d) {
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The context is tested before the Painter is built, because the Painter takes it by
    // reference.
    if (call.failing() || !dc) return call.returns<BOOL>(0, "0");
    Painter p(*dc);
    if (!p.ready()) return call.returns<BOOL>(0, "0");
    // The callback's own result becomes the call's result, so a flood fill that fails is reported
    // as FALSE even though the context could be drawn on.
    const BOOL ok = static_cast<BOOL>(d(p, *dc));
    return call.returns_lazily(ok, [&](TraceLine& line) { line.integer(ok); });
}

// Sorts the corners after converting them, since the caller may give them in either order and a
// mapping may flip an axis. If the mapping changes nothing, (10, 50) and (30, 20) become the box
// 10, 20, 30, 50.
Box surface_box(const DeviceContext& dc, int l, int t, int r, int b) {
    const Point a = dc.to_surface(l, t), c = dc.to_surface(r, b);
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// The shared path of Rectangle, RoundRect, Ellipse, Arc, Chord and Pie. The defaults let each pass
// only what its shape uses: x1 to y2 matter when the kind is not Closed, ew and eh when the
// corners are rounded.
BOOL figure(ApiCall& call, HDC hdc, Figure::Kind kind, bool ellipse, int l, int t, int r, int b, int x1 = 0, int y1 = 0,
            int x2 = 0, int y2 = 0, int ew = 0, int eh = 0) {
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        Figure f;
        f.kind = kind;
        f.box = surface_box(dc, l, t, r, b);
        f.ellipse = ellipse;
        // A corner is a size, not a place, so the mapped origin is subtracted to cancel any
        // offset, and the sign is dropped in case an axis is flipped. With a scale of 2 and an
        // offset of 100, a 10 by 6 corner maps to (120, 112), the origin to (100, 100), and the
        // size is 20 by 12.
        const Point corner = dc.mapping.to_device(ew, eh), zero = dc.mapping.to_device(0, 0);
        f.corner_w = std::abs(corner.x - zero.x);
        f.corner_h = std::abs(corner.y - zero.y);
        // draw_figure dereferences the sweep unchecked for arcs, chords and pies, so it must be
        // set for each kind but Closed. It is built from f.box, which therefore has to be filled
        // in first.
        if (kind != Figure::Kind::Closed) f.sweep.emplace(f.box, dc.to_surface(x1, y1), dc.to_surface(x2, y2));
        draw_figure(p, f);
        return TRUE;
    });
}

// The points of a call, read once; false when they cannot be read.
bool read_points(const POINT* lppt, int count, std::vector<POINT>& out) {
    // A negative count is refused before it can turn into a huge size. A count of zero passes
    // without the pointer being looked at; Polygon and Polyline turn it away later with their
    // minimum of two points.
    if (count < 0 || (count > 0 && !readable(lppt, sizeof(POINT) * std::size_t(count)))) return false;
    out.assign(lppt, lppt + count);
    return true;
}

// Keeps the order and number of the points. The count must not be negative, which read_points has
// already ensured for the callers here.
std::vector<Point> to_surface(const DeviceContext& dc, const POINT* pts, int count) {
    std::vector<Point> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) out.push_back(dc.to_surface(pts[i].x, pts[i].y));
    return out;
}

// x goes in the low word and y in the high word, each cut to 16 bits: (-1, 2) packs to 0x0002FFFF.
DWORD packed(int x, int y) { return DWORD(MAKELONG(WORD(x), WORD(y))); }

// A mode setter: the old mode, or 0 for a bad handle or a mode out of range.
template <class Field>
int set_mode(const char* name, HDC hdc, int mode, std::span<const fmt::Name> names, int lo, int hi, Field field) {
    ApiCall call(name, [&] { return fmt::handle(hdc) + ", " + fmt::named(std::uint32_t(mode), names); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Both limits are allowed values. A refused mode leaves the field as it was.
    if (call.failing() || !dc || mode < lo || mode > hi) return call.returns(0, "0");
    int& f = field(*dc);
    // f refers to the context's own field, so the old mode has to be copied before the assignment
    // below replaces it. Changing ALTERNATE (1) to WINDING (2) returns 1.
    const int old = f;
    f = mode;
    return call.returns(old, fmt::named(std::uint32_t(old), names));
}

// A mode getter: the field's value, or 0 for a bad handle. Zero lies outside the ranges the
// setters accept, so it can't be confused with a mode they stored.
template <class Field>
int get_mode(const char* name, HDC hdc, std::span<const fmt::Name> names, Field field) {
    ApiCall call(name, [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns(0, "0");
    const int v = field(*dc);
    return call.returns(v, fmt::named(std::uint32_t(v), names));
}

}  // namespace

// Needs no Painter, so it also works on a context that draws nowhere. The position is stored in
// logical units and converted only when LineTo uses it, so a change of mapping in between moves
// the line's start on the surface.
DWORD WINAPI MoveTo(HDC hdc, int nXPos, int nYPos) {
    ApiCall call("MoveTo", [&] { return fmt::handle(hdc) + ints({nXPos, nYPos}); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<DWORD>(0, "0");
    // Packed before the fields change, as the caller gets the previous position. A result of 0 may
    // mean failure or a previous position of (0, 0).
    const DWORD old = packed(dc->current_x, dc->current_y);
    dc->current_x = nXPos;
    dc->current_y = nYPos;
    return call.returns_lazily(old, [&] { return fmt::xy(old); });
}

DWORD WINAPI GetCurrentPosition(HDC hdc) {
    ApiCall call("GetCurrentPosition", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns<DWORD>(0, "0");
    const DWORD v = packed(dc->current_x, dc->current_y);
    return call.returns(v, fmt::xy(v));
}

BOOL WINAPI LineTo(HDC hdc, int nXEnd, int nYEnd) {
    ApiCall call("LineTo", [&] { return fmt::handle(hdc) + ints({nXEnd, nYEnd}); });
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        PenInk pen = p.pen();
        // The line starts at the current position, so it is drawn before that position moves to
        // the end point. Both updates sit inside the callback, so a call that fails in draw leaves
        // the position alone.
        p.line(dc.to_surface(dc.current_x, dc.current_y), dc.to_surface(nXEnd, nYEnd), pen);
        dc.current_x = nXEnd;
        dc.current_y = nYEnd;
        return TRUE;
    });
}

BOOL WINAPI Rectangle(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    ApiCall call("Rectangle", [&] { return fmt::handle(hdc) + ints({nLeftRect, nTopRect, nRightRect, nBottomRect}); });
    // No corner size is passed, so both corner measures come out as 0 and draw_figure takes its
    // plain rectangle path.
    return figure(call, hdc, Figure::Kind::Closed, false, nLeftRect, nTopRect, nRightRect, nBottomRect);
}

BOOL WINAPI RoundRect(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect, int nEllipseWidth,
                      int nEllipseHeight) {
    ApiCall call("RoundRect", [&] {
        return fmt::handle(hdc) + ints({nLeftRect, nTopRect, nRightRect, nBottomRect, nEllipseWidth, nEllipseHeight});
    });
    // The four zeros fill the places of the sweep's points, which a closed figure ignores. A
    // corner that maps to less than 2 pixels in either direction is drawn square.
    return figure(call, hdc, Figure::Kind::Closed, false, nLeftRect, nTopRect, nRightRect, nBottomRect, 0, 0, 0, 0,
                  nEllipseWidth, nEllipseHeight);
}

BOOL WINAPI Ellipse(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    ApiCall call("Ellipse", [&] { return fmt::handle(hdc) + ints({nLeftRect, nTopRect, nRightRect, nBottomRect}); });
    // With the ellipse flag set, the rows come from the ellipse inscribed in the box and the
    // corner sizes play no part.
    return figure(call, hdc, Figure::Kind::Closed, true, nLeftRect, nTopRect, nRightRect, nBottomRect);
}

BOOL WINAPI Arc(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    ApiCall call("Arc", [&] { return fmt::handle(hdc) + ints({l, t, r, b, x1, y1, x2, y2}); });
    // The two points give the start and end of the sweep. Only the border is drawn, since
    // draw_figure switches the brush off for this kind.
    return figure(call, hdc, Figure::Kind::Arc, true, l, t, r, b, x1, y1, x2, y2);
}

BOOL WINAPI Chord(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    ApiCall call("Chord", [&] { return fmt::handle(hdc) + ints({l, t, r, b, x1, y1, x2, y2}); });
    // The interior is the part on the arc's side of the straight line joining the sweep's ends,
    // and the pen then draws that line.
    return figure(call, hdc, Figure::Kind::Chord, true, l, t, r, b, x1, y1, x2, y2);
}

BOOL WINAPI Pie(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    ApiCall call("Pie", [&] { return fmt::handle(hdc) + ints({l, t, r, b, x1, y1, x2, y2}); });
    // The interior is the pixels within the sweep, and the pen adds two lines from the centre to
    // the sweep's ends.
    return figure(call, hdc, Figure::Kind::Pie, true, l, t, r, b, x1, y1, x2, y2);
}

BOOL WINAPI Polygon(HDC hdc, const POINT* lppt, int cPoints) {
    std::vector<POINT> pts;
    // The points are read before the ApiCall is made, because its description prints them, or just
    // the pointer if they could not be read.
    const bool ok = read_points(lppt, cPoints, pts);
    ApiCall call("Polygon", [&] {
        return fmt::handle(hdc) + ", " + (ok ? fmt::points(pts.data(), cPoints) : fmt::pointer(lppt)) + ", " + fmt::integer(cPoints);
    });
    if (!ok || cPoints < 2) return call.returns<BOOL>(0, "0");
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        // Passed as a list of one polygon. draw_polygons joins the last point back to the first,
        // so the program need not repeat it.
        draw_polygons(p, {to_surface(dc, pts.data(), cPoints)});
        return TRUE;
    });
}

BOOL WINAPI Polyline(HDC hdc, const POINT* lppt, int cPoints) {
    std::vector<POINT> pts;
    const bool ok = read_points(lppt, cPoints, pts);
    ApiCall call("Polyline", [&] {
        return fmt::handle(hdc) + ", " + (ok ? fmt::points(pts.data(), cPoints) : fmt::pointer(lppt)) + ", " + fmt::integer(cPoints);
    });
    if (!ok || cPoints < 2) return call.returns<BOOL>(0, "0");
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        // The figure stays open and has no interior: four points give three segments. The current
        // position is neither used nor set here.
        draw_polyline(p, to_surface(dc, pts.data(), cPoints));
        return TRUE;
    });
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* lppt, const int* lpnPolyCounts, int cPolygons) {
    // The counts first: they say how many points there are to read.
    std::vector<int> counts;
    // The test for a positive number comes first, so the size is computed only from a valid one.
    // On failure the counts stay empty and the total stays 0.
    bool ok = cPolygons > 0 && readable(lpnPolyCounts, sizeof(int) * std::size_t(cPolygons));
    long total = 0;
    if (ok) counts.assign(lpnPolyCounts, lpnPolyCounts + cPolygons);
    for (int c : counts) {
        // One polygon with fewer than two points fails the whole call, so nothing is drawn of the
        // others either.
        if (c < 2) ok = false;
        total += c;
    }
    std::vector<POINT> pts;
    // The tests run left to right, so the points are read only if the counts were good and add up
    // to at most 65535.
    ok = ok && total < 0x10000 && read_points(lppt, int(total), pts);
    ApiCall call("PolyPolygon", [&] {
        std::string c = "{";
        for (std::size_t i = 0; i < counts.size(); ++i) c += (i ? ", " : "") + fmt::integer(counts[i]);
        return fmt::handle(hdc) + ", " + (ok ? fmt::points(pts.data(), int(total)) : fmt::pointer(lppt)) + ", " +
               (counts.empty() ? fmt::pointer(lpnPolyCounts) : c + "}") + ", " + fmt::integer(cPolygons);
    });
    if (!ok) return call.returns<BOOL>(0, "0");
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        std::vector<std::vector<Point>> polys;
        // The polygons' points lie end to end in one array, and this is where the next one starts.
        // Counts of 3 and 4 take points 0 to 2, then 3 to 6.
        int at = 0;
        for (int c : counts) {
            polys.push_back(to_surface(dc, pts.data() + at, c));
            at += c;
        }
        // All the polygons go in one call, so the fill mode decides the interior over the whole
        // set, overlaps included. Drawing them one by one would fill the overlaps differently.
        draw_polygons(p, polys);
        return TRUE;
    });
}

int WINAPI SetPolyFillMode(HDC hdc, int fnMode) {
    // The range check works because the two modes are neighbours, 1 and 2.
    return set_mode("SetPolyFillMode", hdc, fnMode, fmt::poly_fill_modes, ALTERNATE, WINDING,
                    [](DeviceContext& d) -> int& { return d.poly_fill_mode; });
}

int WINAPI GetPolyFillMode(HDC hdc) {
    return get_mode("GetPolyFillMode", hdc, fmt::poly_fill_modes, [](DeviceContext& d) { return d.poly_fill_mode; });
}

int WINAPI SetROP2(HDC hdc, int fnDrawMode) {
    // The sixteen modes run without a gap from R2_BLACK (1) to R2_WHITE (16), so a range check is
    // enough.
    return set_mode("SetROP2", hdc, fnDrawMode, fmt::rop2_modes, R2_BLACK, R2_WHITE,
                    [](DeviceContext& d) -> int& { return d.rop2; });
}

int WINAPI GetROP2(HDC hdc) {
    return get_mode("GetROP2", hdc, fmt::rop2_modes, [](DeviceContext& d) { return d.rop2; });
}

COLORREF WINAPI SetPixel(HDC hdc, int nXPos, int nYPos, COLORREF clrref) {
    ApiCall call("SetPixel", [&] { return fmt::handle(hdc) + ints({nXPos, nYPos}) + ", " + fmt::hex8(clrref); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Failure is CLR_INVALID, because 0 is a valid colour, black. That is why this call does not
    // go through draw, which fails with 0.
    if (call.failing() || !dc) return call.returns<COLORREF>(CLR_INVALID, fmt::hex8(CLR_INVALID));
    Painter p(*dc);
    const Point s = dc->to_surface(nXPos, nYPos);
    // A point outside the clip region is not set: -1, as for a bad context.
    if (!p.ready() || !p.bounds().contains(s.x, s.y) || !p.clip().contains(s.x, s.y))
        return call.returns<COLORREF>(CLR_INVALID, fmt::hex8(CLR_INVALID));
    // The colour is turned into the surface's 8-bit value and back again, so the program is told
    // the colour that was really set, which may differ from the one it asked for.
    const std::uint8_t v = p.value_of(clrref);
    p.write(s.x, s.y, v);
    const COLORREF set = p.colorref_of(v);
    return call.returns(set, fmt::hex8(set));
}

COLORREF WINAPI GetPixel(HDC hdc, int nXPos, int nYPos) {
    ApiCall call("GetPixel", [&] { return fmt::handle(hdc) + ints({nXPos, nYPos}); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<COLORREF>(CLR_INVALID, fmt::hex8(CLR_INVALID));
    Painter p(*dc);
    const Point s = dc->to_surface(nXPos, nYPos);
    // Readiness is tested first, so an unready Painter is never asked for its bounds or clip
    // region. A pixel that is clipped out can't be read either.
    if (!p.ready() || !p.bounds().contains(s.x, s.y) || !p.clip().contains(s.x, s.y))
        return call.returns<COLORREF>(CLR_INVALID, fmt::hex8(CLR_INVALID));
    const COLORREF c = p.colorref_of(p.read(s.x, s.y));
    return call.returns(c, fmt::hex8(c));
}

BOOL WINAPI ExtFloodFill(HDC hdc, int nXStart, int nYStart, COLORREF clrref, UINT fuFillType) {
    ApiCall call("ExtFloodFill", [&] {
        return fmt::handle(hdc) + ints({nXStart, nYStart}) + ", " + fmt::hex8(clrref) + ", " +
               fmt::named(fuFillType, fmt::flood_fill_types);
    });
    // The type is unsigned and the two valid ones are 0 and 1, so one comparison rejects every
    // other value.
    if (fuFillType > FLOODFILLSURFACE) return call.returns<BOOL>(0, "0");
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) -> BOOL {
        // The flag selects what the colour means: true fills the area that has this colour, false
        // fills outward until this colour is met.
        return flood_fill(p, dc.to_surface(nXStart, nYStart), p.value_of(clrref), fuFillType == FLOODFILLSURFACE);
    });
}

BOOL WINAPI FloodFill(HDC hdc, int nXStart, int nYStart, COLORREF clrref) {
    ApiCall call("FloodFill", [&] { return fmt::handle(hdc) + ints({nXStart, nYStart}) + ", " + fmt::hex8(clrref); });
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) -> BOOL {
        // The same fill as ExtFloodFill with FLOODFILLBORDER: the colour marks the boundary.
        return flood_fill(p, dc.to_surface(nXStart, nYStart), p.value_of(clrref), false);
    });
}

// Draws nothing and takes no context: it hands the points of the line to the program's procedure,
// in the coordinates given, with no mapping applied.
void WINAPI LineDDA(int nXStart, int nYStart, int nXEnd, int nYEnd, LINEDDAPROC lnddaprc, LPARAM lParam) {
    ApiCall call("LineDDA", [&] {
        return fmt::integer(nXStart) + ", " + fmt::integer(nYStart) + ", " + fmt::integer(nXEnd) + ", " +
               fmt::integer(nYEnd) + ", " + fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(lnddaprc)) +
               ", " + fmt::lparam(lParam);
    });
    if (call.failing() || !lnddaprc) return call.done();
    // Looked up once for the whole line. A procedure without an export name is still called for
    // each point, but those calls are not traced.
    const char* name = Kernel::get().export_name(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(lnddaprc));
    Trace& trace = Trace::get();
    each_line_point({nXStart, nYStart}, {nXEnd, nYEnd}, [&](int x, int y) {
        // Decided once per point and kept across the call, so that each begin gets its matching
        // end even if tracing is switched while the procedure runs.
        const bool traced = trace.enabled() && name;
        if (traced)
            trace.begin_with([&](TraceLine& line) {
                line << name << '(' << fmt::integer(x) << ", " << fmt::integer(y) << ", " << fmt::lparam(lParam) << ')';
            });
        win16_abi::call_procedure<void>(lnddaprc, x, y, lParam);
        if (traced) trace.end("");
    });
    call.done();
}

BOOL WINAPI PatBlt(HDC hdc, int nLeftRect, int nTopRect, int nWidth, int nHeight, DWORD fdwRop) {
    ApiCall call("PatBlt", [&] {
        return fmt::handle(hdc) + ints({nLeftRect, nTopRect, nWidth, nHeight}) + ", " + fmt::rop3(fdwRop);
    });
    // Only raster operations of the pattern and the destination: one with the source fails.
    if (uses_source(fdwRop)) return call.returns<BOOL>(0, "0");
    return draw(call, hdc, [&](Painter& p, DeviceContext& dc) {
        // The far corner is worked out in logical units and then converted, so the size scales
        // with the mapping. A negative size extends the other way: left 50 with width -20 covers
        // 30 to 50, since surface_box sorts the corners.
        const Box b = surface_box(dc, nLeftRect, nTopRect, nLeftRect + nWidth, nTopRect + nHeight);
        pattern_blt(p, b, fdwRop);
        return TRUE;
    });
}
