// The invalid part of a window as regions: InvalidateRgn, ValidateRgn, GetUpdateRgn and
// GetUpdateRect; and GetWindowDC, a context for the whole window, frame and all.
#include <windows.h>

#include "api_call.h"
#include "clipping.h"
#include "device_context.h"
#include "far_pointers.h"
#include "gdi_names.h"
#include "message_params.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

// Reads and changes a window's update region, which is kept in screen coordinates while programs
// give and get client ones. InvalidateRgn hands client boxes to invalidate, ValidateRgn subtracts
// from the region directly, and the two queries return a shifted copy. With fErase the queries
// first run erase_now, which sends a message, so they look their handles up again afterwards.
// GetWindowDC stands apart and touches no update region.
Region* region_of(HRGN h) {
    GdiObject* o = Gdi::get().object_of(HGDIOBJ(h), GdiObject::Kind::Region);
    return o ? &o->region : nullptr;
}

// The update region in client coordinates.
Region client_update(const Window* w) {
    // Works on a copy: with the client area at (100, 50), an update box starting at (110, 60)
    // comes out starting at (10, 10), and the window's own region stays put.
    Region r = w->update;
    r.offset(-w->client.left, -w->client.top);
    return r;
}

// GetUpdateRect and GetUpdateRgn with fErase: the background is erased now, if it is to be.
void erase_now(HWND hwnd) {
    Window* w = User::get().window(hwnd);
    if (!w || !w->erase || w->update.empty()) return;
    Region clip = w->update;
    // Clipping to the visible client area keeps the erasing off windows that cover this one.
    clip.intersect(visible_region(w, true));
    HDC hdc = Gdi::get().create_display_dc(w->handle, w->client.left, w->client.top, std::move(clip));
    const LRESULT erased = send_message(w, WM_ERASEBKGND, hdc.value, 0);
    Gdi::get().delete_dc(hdc);
    // The window procedure may have destroyed the window, so it is found again before the write. A
    // zero reply leaves the erase pending.
    if (erased && (w = User::get().window(hwnd))) w->erase = false;
}

}  // namespace

void WINAPI InvalidateRgn(HWND hwnd, HRGN hrgn, BOOL fErase) {
    ApiCall call("InvalidateRgn", [&] { return fmt::handle(hwnd) + ", " + fmt::handle(hrgn) + ", " + fmt::integer(fErase); });
    Window* w = User::get().window(hwnd);
    // A null region means the whole client area, while a handle that is no region must do nothing,
    // so the two are told apart below.
    Region* rgn = hrgn ? region_of(hrgn) : nullptr;
    if (call.failing() || !w || (hrgn && !rgn)) return call.done();
    if (!rgn) {
        invalidate(w, nullptr, fErase != 0);
        return call.done();
    }
    // An empty region has no boxes and so invalidates nothing.
    for (const Box& b : rgn->boxes()) invalidate(w, &b, fErase != 0);
    call.done();
}

void WINAPI ValidateRgn(HWND hwnd, HRGN hrgn) {
    ApiCall call("ValidateRgn", [&] { return fmt::handle(hwnd) + ", " + fmt::handle(hrgn); });
    Window* w = User::get().window(hwnd);
    Region* rgn = hrgn ? region_of(hrgn) : nullptr;
    if (call.failing() || !w || (hrgn && !rgn)) return call.done();
    if (rgn) {
        // The shift is made on a copy, since the region belongs to the program and must keep its
        // place.
        Region screen = *rgn;
        screen.offset(w->client.left, w->client.top);
        w->update.subtract(screen);
    } else {
        w->update.clear();
    }
    // A pending erase ends only when nothing is left to update; validating a part keeps it.
    if (w->update.empty()) w->erase = false;
    call.done();
}

BOOL WINAPI GetUpdateRect(HWND hwnd, RECT* lprc, BOOL fErase) {
    ApiCall call("GetUpdateRect", [&] { return fmt::handle(hwnd) + ", " + (lprc ? "&RECT" : "NULL") + ", " + fmt::integer(fErase); });
    Window* w = User::get().window(hwnd);
    // The pointer is checked before any erasing, so a bad one fails without sending a message. A
    // null one is allowed and just asks whether there is an update.
    if (call.failing() || !w || (lprc && !writable(lprc, sizeof *lprc))) return call.returns<BOOL>(0, "0");
    if (fErase) erase_now(hwnd);
    if (!(w = User::get().window(hwnd))) return call.returns<BOOL>(0, "0");
    const Box b = w->update.empty() ? Box{} : client_update(w).bounds();
    const BOOL any = !w->update.empty();
    if (!lprc) return call.returns(any, fmt::integer(any));
    *lprc = RECT{short(b.left), short(b.top), short(b.right), short(b.bottom)};
    return call.returns(any, fmt::integer(any), ", " + fmt::rect(*lprc));
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN hrgn, BOOL fErase) {
    ApiCall call("GetUpdateRgn", [&] { return fmt::handle(hwnd) + ", " + fmt::handle(hrgn) + ", " + fmt::integer(fErase); });
    Window* w = User::get().window(hwnd);
    Region* rgn = region_of(hrgn);
    if (call.failing() || !w || !rgn) return call.returns(ERROR, "ERROR");
    if (fErase) erase_now(hwnd);
    // WM_ERASEBKGND runs program code that may destroy the window or delete the region, so neither
    // earlier pointer may be used after it.
    if (!(w = User::get().window(hwnd)) || !(rgn = region_of(hrgn))) return call.returns(ERROR, "ERROR");
    *rgn = client_update(w);
    const int kind = region_kind(*rgn);
    return call.returns(kind, fmt::named(std::uint32_t(kind), fmt::region_kinds));
}

HDC WINAPI GetWindowDC(HWND hwnd) {
    ApiCall call("GetWindowDC", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || (hwnd && !w)) return call.returns(HDC{}, "NULL");
    // A null window gives a context for the screen.
    HDC h = w ? get_window_dc(w, false) : Gdi::get().create_screen_dc(false);
    return call.returns(h, fmt::handle(h));
}
