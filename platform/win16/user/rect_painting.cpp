// USER's rectangles drawn through GDI: FillRect, FrameRect, InvertRect and DrawFocusRect, in
// logical coordinates, the right and bottom edges outside as for every RECT.
#include <windows.h>

#include "api_call.h"
#include "brush_fill.h"
#include "device_context.h"
#include "far_pointers.h"
#include "trace_format.h"

using namespace win16;

namespace {

std::string rect_arg(const RECT* r, bool ok) { return ok ? fmt::rect(*r) : fmt::pointer(r); }

Box surface_box(const DeviceContext& dc, const RECT& r) {
    const Point a = dc.to_surface(r.left, r.top), b = dc.to_surface(r.right, r.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The painter for a call on a rectangle; null when the context, the rectangle or the surface fail.
template <class Draw>
bool on_rect(HDC hdc, const RECT* lprc, bool ok, Draw draw) {
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || !ok) return false;
    Painter p(*dc);
    if (!p.ready()) return false;
    return draw(p, surface_box(*dc, *lprc));
}

}  // namespace

int WINAPI FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("FillRect", [&] { return fmt::handle(hdc) + ", " + rect_arg(lprc, ok) + ", " + fmt::handle(hbr); });
    if (call.failing()) return call.returns(0, "0");
    const int r = on_rect(hdc, lprc, ok, [&](Painter& p, const Box& b) { return fill_with_brush(p, b, HGDIOBJ(hbr)); });
    return call.returns(r, fmt::integer(r));
}

int WINAPI FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("FrameRect", [&] { return fmt::handle(hdc) + ", " + rect_arg(lprc, ok) + ", " + fmt::handle(hbr); });
    if (call.failing()) return call.returns(0, "0");
    // A border one pixel wide along the inside of the rectangle.
    const int r = on_rect(hdc, lprc, ok, [&](Painter& p, const Box& b) {
        if (!ink_of_brush(p, HGDIOBJ(hbr))) return false;
        if (b.empty()) return true;
        for (const Box& edge : {Box{b.left, b.top, b.right, b.top + 1}, Box{b.left, b.bottom - 1, b.right, b.bottom},
                                Box{b.left, b.top + 1, b.left + 1, b.bottom - 1}, Box{b.right - 1, b.top + 1, b.right, b.bottom - 1}})
            fill_with_brush(p, edge, HGDIOBJ(hbr));
        return true;
    });
    return call.returns(r, fmt::integer(r));
}

void WINAPI InvertRect(HDC hdc, const RECT* lprc) {
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("InvertRect", [&] { return fmt::handle(hdc) + ", " + rect_arg(lprc, ok); });
    if (call.failing()) return call.done();
    on_rect(hdc, lprc, ok, [&](Painter& p, const Box& b) {
        p.fill_box(b, Ink::of_value(0), R2_NOT);
        return true;
    });
    call.done();
}

void WINAPI DrawFocusRect(HDC hdc, const RECT* lprc) {
    const bool ok = readable(lprc, sizeof *lprc);
    ApiCall call("DrawFocusRect", [&] { return fmt::handle(hdc) + ", " + rect_arg(lprc, ok); });
    if (call.failing()) return call.done();
    // Every other pixel of the border inverted (XOR), so that a second call takes it away.
    on_rect(hdc, lprc, ok, [&](Painter& p, const Box& b) {
        if (b.empty()) return true;
        auto dot = [&](int x, int y) {
            if ((x + y) & 1) return;
            p.put(x, y, 0, R2_NOT);
        };
        for (int x = b.left; x < b.right; ++x) {
            dot(x, b.top);
            if (b.bottom - 1 > b.top) dot(x, b.bottom - 1);
        }
        for (int y = b.top + 1; y < b.bottom - 1; ++y) {
            dot(b.left, y);
            if (b.right - 1 > b.left) dot(b.right - 1, y);
        }
        return true;
    });
    call.done();
}
