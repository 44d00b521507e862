// The mouse and its cursor as programs ask for them: the capture of the mouse by a window, the
// cursor's shape, visibility, position and confining rectangle, the double-click time and the
// buttons swapped.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "metrics.h"
#include "mouse.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

HWND handle_of(const Window* w) { return w ? w->handle : HWND{}; }

// Window and screen code works in int boxes, while a program's RECT has 16-bit fields, so each
// edge is narrowed here.
RECT rect_of(const Box& b) { return {short(b.left), short(b.top), short(b.right), short(b.bottom)}; }

}  // namespace

// While a window holds the capture, mouse_to_message sends it each mouse event without hit
// testing, as a client message, even when the point lies outside it.
HWND WINAPI SetCapture(HWND hwnd) {
    ApiCall call("SetCapture", [&] { return fmt::handle(hwnd); });
    User& u = User::get();
    HWND before = handle_of(u.capture);
    Window* w = u.window(hwnd);
    // An unknown handle returns NULL and leaves the present capture in place; only ReleaseCapture
    // clears it here.
    if (call.failing() || !w) return call.returns(HWND{}, "NULL");
    u.capture = w;
    return call.returns(before, fmt::handle(before));
}

// The next mouse event taken is again aimed by window_from_point. With no capture set this changes
// nothing.
void WINAPI ReleaseCapture(void) {
    ApiCall call("ReleaseCapture", [] { return std::string(); });
    User::get().capture = nullptr;
    call.done();
}

HWND WINAPI GetCapture(void) {
    ApiCall call("GetCapture", [] { return std::string(); });
    HWND h = handle_of(User::get().capture);
    return call.returns(h, fmt::handle(h));
}

HCURSOR WINAPI SetCursor(HCURSOR hcur) {
    ApiCall call("SetCursor", [&] { return fmt::handle(hcur); });
    Mouse& m = Mouse::get();
    HCURSOR before = m.cursor;
    if (call.failing()) return call.returns(HCURSOR{}, "NULL");
    m.cursor = hcur;
    return call.returns(before, fmt::handle(before));
}

int WINAPI ShowCursor(BOOL fShow) {
    ApiCall call("ShowCursor", [&] { return fmt::integer(fShow); });
    Mouse& m = Mouse::get();
    // Calls add up: from 0, two hides give -2, and two shows are needed before the cursor is
    // visible again.
    m.show_count += fShow ? 1 : -1;
    return call.returns(m.show_count, fmt::integer(m.show_count));
}

// The cursor goes there at once (GetCursorPos says so), and the window under it hears of the
// move as of any other.
void WINAPI SetCursorPos(int x, int y) {
    ApiCall call("SetCursorPos", [&] { return fmt::integer(x) + ", " + fmt::integer(y); });
    User& u = User::get();
    // The point is clamped before it is stored or queued, so both carry the same allowed position.
    // A clip from 10 to 20 lets x run from 10 to 19.
    Mouse::get().hold(x, y);
    u.mouse_x = x;
    u.mouse_y = y;
    InputEvent e{InputEvent::Kind::MouseMove};
    e.x = x;
    e.y = y;
    e.time = Kernel::get().now();
    queue_input(e);
    call.done();
}

void WINAPI GetCursorPos(POINT* lppt) {
    ApiCall call("GetCursorPos", [&] { return std::string("&POINT"); });
    if (!writable(lppt, sizeof *lppt)) return call.done();
    User& u = User::get();
    *lppt = {short(u.mouse_x), short(u.mouse_y)};
    call.done(fmt::point(*lppt));
}

void WINAPI ClipCursor(const RECT* lprc) {
    // Checked before the call is traced, since the trace text reads the rectangle. NULL passes, as
    // it asks for the clip to be removed.
    bool ok = !lprc || readable(lprc, sizeof *lprc);
    ApiCall call("ClipCursor", [&] { return !lprc ? std::string("NULL") : ok ? fmt::rect(*lprc) : fmt::pointer(lprc); });
    if (!ok) return call.done();
    Mouse& m = Mouse::get();
    User& u = User::get();
    if (!lprc) {
        m.clip.reset();
    } else {
        // An empty rectangle at 50,50 is widened to one pixel, 50 to 51, which leaves the cursor
        // only the point 50,50.
        Box b{lprc->left, lprc->top, lprc->right, lprc->bottom};
        Box on_screen = b.intersect(Screen::get().box());
        // A rectangle off the screen or empty holds the cursor at its nearest point.
        m.clip = on_screen.empty() ? Box{b.left, b.top, b.left + 1, b.top + 1}.intersect(Screen::get().box()) : on_screen;
        if (m.clip->empty()) m.clip.reset();
        // The stored position moves into the new clip at once, but no mouse move is queued for it,
        // unlike in SetCursorPos.
        m.hold(u.mouse_x, u.mouse_y);
    }
    call.done();
}

// With no clip set, the whole screen is reported.
void WINAPI GetClipCursor(RECT* lprc) {
    ApiCall call("GetClipCursor", [&] { return std::string("&RECT"); });
    if (!writable(lprc, sizeof *lprc)) return call.done();
    *lprc = rect_of(Mouse::get().clip.value_or(Screen::get().box()));
    call.done(fmt::rect(*lprc));
}

UINT WINAPI GetDoubleClickTime(void) {
    ApiCall call("GetDoubleClickTime", [] { return std::string(); });
    UINT ms = UINT(User::get().double_click_time);
    return call.returns(ms, fmt::integer(ms));
}

// 0 sets the time Windows starts with.
void WINAPI SetDoubleClickTime(UINT uInterval) {
    ApiCall call("SetDoubleClickTime", [&] { return fmt::integer(uInterval); });
    // Read at each button press, so a change also counts for a second click still to come.
    User::get().double_click_time = uInterval ? uInterval : metrics::double_click_ms;
    call.done();
}

BOOL WINAPI SwapMouseButton(BOOL fSwap) {
    ApiCall call("SwapMouseButton", [&] { return fmt::integer(fSwap); });
    Mouse& m = Mouse::get();
    BOOL before = m.swapped;
    // Mouse::adjust applies this when an event leaves the queue, so presses already waiting are
    // swapped too. The middle button keeps its number.
    m.swapped = fSwap != 0;
    return call.returns(before, fmt::integer(before));
}
