// USER's caret functions, on the calling task's caret (caret.h).
#include <windows.h>

#include "api_call.h"
#include "caret.h"
#include "device_context.h"
#include "far_pointers.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

// Checks the handles and pointers a program passes, then leaves the work to the functions of
// caret.h, which keep one caret per task. Each call is recorded by an ApiCall and ends through its
// done or returns, on the early exits too.
void WINAPI CreateCaret(HWND hwnd, HBITMAP hbmp, int nWidth, int nHeight) {
    ApiCall call("CreateCaret", [&] {
        return fmt::handle(hwnd) + ", " + fmt::handle(hbmp) + ", " + fmt::integer(nWidth) + ", " + fmt::integer(nHeight);
    });
    Window* w = User::get().window(hwnd);
    // A caret belongs to a window of the calling task. Beyond NULL and 1 (grey), the bitmap is
    // the caret's shape and size; a handle that is no bitmap makes none.
    if (call.failing() || !w || w->task != current_task_handle()) return call.done();
    if (hbmp.value > kGreyCaret) {
        GdiObject* o = Gdi::get().object_of(HGDIOBJ(hbmp), GdiObject::Kind::Bitmap);
        // Leaving here keeps the task's earlier caret, since the old one is destroyed only inside
        // the create functions.
        if (!o || !o->bitmap) return call.done();
        create_bitmap_caret(w, *o->bitmap);
        return call.done();
    }
    create_caret(w, hbmp.value, nWidth, nHeight);
    call.done();
}

void WINAPI DestroyCaret(void) {
    ApiCall call("DestroyCaret", [] { return std::string(); });
    destroy_caret();
    call.done();
}

void WINAPI ShowCaret(HWND hwnd) {
    ApiCall call("ShowCaret", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    // A null window tells show_caret to take the task's caret whoever owns it. A nonzero handle
    // that names no window would also arrive as null, so it is stopped here.
    if (!hwnd || w) show_caret(w);
    call.done();
}

void WINAPI HideCaret(HWND hwnd) {
    ApiCall call("HideCaret", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    // Same distinction as in ShowCaret. Hiding adds to a count: a shown caret hidden twice needs
    // two ShowCaret calls to reappear.
    if (!hwnd || w) hide_caret(w);
    call.done();
}

void WINAPI SetCaretPos(int x, int y) {
    ApiCall call("SetCaretPos", [&] { return fmt::integer(x) + ", " + fmt::integer(y); });
    set_caret_pos(x, y);
    call.done();
}

void WINAPI GetCaretPos(POINT FAR* lppt) {
    ApiCall call("GetCaretPos", [&] { return std::string(lppt ? "&POINT" : "NULL"); });
    int x = 0, y = 0;
    // Without a caret the program's POINT is left untouched.
    if (!writable(lppt, sizeof *lppt) || !caret_pos(x, y)) return call.done();
    lppt->x = short(x);
    lppt->y = short(y);
    call.done(fmt::point(*lppt));
}

void WINAPI SetCaretBlinkTime(UINT uMSeconds) {
    ApiCall call("SetCaretBlinkTime", [&] { return fmt::integer(long(uMSeconds)); });
    // Zero is stored as 1. A blink already scheduled keeps its time; the new interval counts from
    // that blink on.
    set_caret_blink_time(uMSeconds);
    call.done();
}

UINT WINAPI GetCaretBlinkTime(void) {
    ApiCall call("GetCaretBlinkTime", [] { return std::string(); });
    const UINT t = UINT(caret_blink_time());
    return call.returns(t, fmt::integer(long(t)));
}
