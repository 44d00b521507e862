// USER's rectangle arithmetic. A rectangle holds its left and top edges and excludes its right
// and bottom ones; one whose right is not past its left (or bottom past its top) is empty.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "trace_format.h"

#include <algorithm>

using namespace win16;

namespace {

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT make(int left, int top, int right, int bottom) {
    return RECT{short(left), short(top), short(right), short(bottom)};
}

// A rectangle the program passes in: its fields, or the pointer where it cannot be read.
std::string shown(const RECT* r) { return readable(r, sizeof *r) ? fmt::rect(*r) : fmt::pointer(r); }

// A rectangle the program has filled: named as the trace names an out-parameter.
std::string out(const RECT* r) { return r ? "&RECT" : "NULL"; }

bool readable_rect(const RECT* r) { return readable(r, sizeof *r); }
bool writable_rect(RECT* r) { return writable(r, sizeof *r); }

}  // namespace

void WINAPI SetRect(RECT* lprc, int nLeft, int nTop, int nRight, int nBottom) {
    ApiCall call("SetRect", [&] {
        return out(lprc) + ", " + fmt::integer(nLeft) + ", " + fmt::integer(nTop) + ", " + fmt::integer(nRight) + ", " +
               fmt::integer(nBottom);
    });
    if (!writable_rect(lprc)) return call.done();
    *lprc = make(nLeft, nTop, nRight, nBottom);
    call.done(fmt::rect(*lprc));
}

void WINAPI SetRectEmpty(RECT* lprc) {
    ApiCall call("SetRectEmpty", [&] { return out(lprc); });
    if (!writable_rect(lprc)) return call.done();
    *lprc = RECT{};
    call.done(fmt::rect(*lprc));
}

void WINAPI CopyRect(RECT* lprcDst, const RECT* lprcSrc) {
    ApiCall call("CopyRect", [&] { return out(lprcDst) + ", " + shown(lprcSrc); });
    if (!writable_rect(lprcDst) || !readable_rect(lprcSrc)) return call.done();
    *lprcDst = *lprcSrc;
    call.done(fmt::rect(*lprcDst));
}

BOOL WINAPI IsRectEmpty(const RECT* lprc) {
    ApiCall call("IsRectEmpty", [&] { return shown(lprc); });
    // A rectangle that cannot be read holds nothing.
    BOOL result = !readable_rect(lprc) || empty(*lprc);
    return call.returns(result, fmt::integer(result));
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
    ApiCall call("PtInRect", [&] { return shown(lprc) + ", " + fmt::point(pt); });
    BOOL result = readable_rect(lprc) && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top &&
                  pt.y < lprc->bottom;
    return call.returns(result, fmt::integer(result));
}

void WINAPI OffsetRect(RECT* lprc, int x, int y) {
    ApiCall call("OffsetRect", [&] { return shown(lprc) + ", " + fmt::integer(x) + ", " + fmt::integer(y); });
    if (!writable_rect(lprc)) return call.done();
    *lprc = make(lprc->left + x, lprc->top + y, lprc->right + x, lprc->bottom + y);
    call.done(fmt::rect(*lprc));
}

void WINAPI InflateRect(RECT* lprc, int xAmt, int yAmt) {
    ApiCall call("InflateRect", [&] { return shown(lprc) + ", " + fmt::integer(xAmt) + ", " + fmt::integer(yAmt); });
    if (!writable_rect(lprc)) return call.done();
    *lprc = make(lprc->left - xAmt, lprc->top - yAmt, lprc->right + xAmt, lprc->bottom + yAmt);
    call.done(fmt::rect(*lprc));
}

// Where the two do not meet, the result is the empty rectangle 0, 0, 0, 0.
BOOL WINAPI IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    ApiCall call("IntersectRect", [&] { return out(lprcDst) + ", " + shown(lprcSrc1) + ", " + shown(lprcSrc2); });
    if (!writable_rect(lprcDst) || !readable_rect(lprcSrc1) || !readable_rect(lprcSrc2))
        return call.returns<BOOL>(0, "0");
    const RECT a = *lprcSrc1, b = *lprcSrc2;
    RECT r = make(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom));
    if (empty(r)) r = RECT{};
    *lprcDst = r;
    BOOL result = !empty(r);
    return call.returns(result, fmt::integer(result), ", " + fmt::rect(r));
}

// The smallest rectangle holding both; an empty one adds nothing, and two give 0, 0, 0, 0.
BOOL WINAPI UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    ApiCall call("UnionRect", [&] { return out(lprcDst) + ", " + shown(lprcSrc1) + ", " + shown(lprcSrc2); });
    if (!writable_rect(lprcDst) || !readable_rect(lprcSrc1) || !readable_rect(lprcSrc2))
        return call.returns<BOOL>(0, "0");
    const RECT a = *lprcSrc1, b = *lprcSrc2;
    RECT r{};
    if (empty(a) && !empty(b)) r = b;
    else if (empty(b) && !empty(a)) r = a;
    else if (!empty(a) && !empty(b))
        r = make(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
    *lprcDst = r;
    BOOL result = !empty(r);
    return call.returns(result, fmt::integer(result), ", " + fmt::rect(r));
}

BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2) {
    ApiCall call("EqualRect", [&] { return shown(lprc1) + ", " + shown(lprc2); });
    BOOL result = readable_rect(lprc1) && readable_rect(lprc2) && lprc1->left == lprc2->left &&
                  lprc1->top == lprc2->top && lprc1->right == lprc2->right && lprc1->bottom == lprc2->bottom;
    return call.returns(result, fmt::integer(result));
}
