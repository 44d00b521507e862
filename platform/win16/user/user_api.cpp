// USER's entry points as programs call them: each traces the call, checks what it is given, and
// hands the work to the system's own operations.
#include <windows.h>

#include "api_call.h"
#include "cursors.h"
#include "device_context.h"
#include "controls/control.h"
#include "dialog.h"
#include "far_pointers.h"
#include "kernel.h"
#include "menu.h"
#include "message_params.h"
#include "placement.h"
#include "program_cursors.h"
#include "program_icons.h"
#include "sound.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstring>

using namespace win16;

namespace {

// Every entry point that takes a window asks: the session's one USER, found once.
[[gnu::always_inline]] inline Window* window_of(HWND h) {
    // A null result is how the entry points below recognise a handle that names no window. The
    // static reference is bound on the first call, so later calls go straight to the lookup.
    static User& user = User::get();
    return user.window(h);
}

// RECT has 16-bit fields here, so each edge is cut to a short. The Box itself keeps its wider
// values.
RECT to_rect(const Box& b) { return {short(b.left), short(b.top), short(b.right), short(b.bottom)}; }

// Gives the module shared by all copies of the running program, or null when no task is current.
// RegisterClass and UnregisterClass both look classes up under this result, so the two must go on
// using the same key.
const ModuleDescriptor* current_module() {
    Task* t = Kernel::get().current_task();
    return t ? t->instance->identity : nullptr;  // classes belong to the program, not to one copy
}

// Despite the name it writes the number, not a word, so the trace shows the BOOL exactly as the
// program receives it.
std::string yes_no(BOOL b) { return fmt::integer(b); }

// A place or size of CreateWindow: CW_USEDEFAULT by name, in its 16-bit or widened form.
bool is_default(int v) { return v == CW_USEDEFAULT || std::int16_t(v) == CW_USEDEFAULT; }
// Serves the trace text only. CreateWindow asks is_default itself when it fills in the real
// parameters.
std::string coordinate(int v) { return is_default(v) ? "CW_USEDEFAULT" : fmt::integer(v); }

// The message a traced call carries, for the trace's listener (decoding, filters, the page).
void carries(const ApiCall& call, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The parameters are cut to the widths of a 16-bit program: a wp of 0x12345 is recorded as
    // 0x2345, and lp keeps its low 32 bits. Nothing is built unless the call is being traced.
    if (call.traced()) Trace::get().message({hwnd.value, msg, std::uint16_t(wp), std::uint32_t(lp), false});
}

}  // namespace

ATOM WINAPI RegisterClass(const WNDCLASS* lpwc) {
    // The record must be proved readable before its two name fields are fetched, and && keeps that
    // order. The answer is worked out before the ApiCall because the trace text depends on it: an
    // unreadable record is shown as a bare pointer instead of being opened.
    bool readable_class = readable(lpwc, sizeof *lpwc) && readable_names(lpwc->lpszClassName, lpwc->lpszMenuName);
    ApiCall call("RegisterClass", [&] { return readable_class ? fmt::wndclass(*lpwc) : fmt::pointer(lpwc); });
    if (call.failing() || !readable_class) return call.returns<ATOM>(0, "0");
    ATOM a = User::get().classes.add(*lpwc, current_module());
    return call.returns(a, fmt::integer(a));
}

// The class is looked up under the current task's module; hinst goes only into the trace text. A
// null name is refused separately from an unreadable one.
BOOL WINAPI UnregisterClass(LPCSTR lpszClassName, HINSTANCE hinst) {
    ApiCall call("UnregisterClass", [&] { return fmt::resource(lpszClassName, {}) + ", " + fmt::handle(hinst); });
    if (call.failing() || !readable_names(lpszClassName) || !lpszClassName) return call.returns<BOOL>(0, "0");
    // A class that windows still use stays, as in Windows: the call fails.
    User& u = User::get();
    WindowClass* cls = u.classes.find(lpszClassName, current_module());
    // Every window in the session is checked, not just the caller's, because each holds a plain
    // pointer to its class that would dangle once the class was removed. The scan must therefore
    // come before remove. When the class was not found, cls is null, no window matches, and remove
    // decides the result.
    for (const auto& [h, w] : u.windows)
        if (cls && w->cls == cls) return call.returns<BOOL>(0, "0");
    BOOL ok = u.classes.remove(lpszClassName, current_module());
    return call.returns(ok, yes_no(ok));
}

HWND WINAPI CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                         int nHeight, HWND hwndParent, HMENU hmenu, HINSTANCE hinst, LPVOID lpvParam) {
    // For the trace, style bits are named after the control class when control_style_text knows
    // it, and otherwise by the general window styles. The class name is tested first because this
    // text may be wanted for a call whose pointers are bad.
    auto child_style = [](LPCSTR cls, DWORD style) {
        std::string s = readable_names(cls) ? control_style_text(cls, style) : std::string();
        return s.empty() ? fmt::flags(style, fmt::window_styles) : s;
    };
    ApiCall call("CreateWindow", [&] {
        return fmt::resource(lpszClassName, {}) + ", " + fmt::string(lpszWindowName) + ", " +
               child_style(lpszClassName, dwStyle) + ", " + coordinate(x) + ", " + coordinate(y) + ", " +
               coordinate(nWidth) + ", " + coordinate(nHeight) + ", " + fmt::handle(hwndParent) + ", " +
               fmt::handle(hmenu) + ", " + fmt::handle(hinst) + ", " + (lpvParam ? std::string("<data>") : "NULL");
    });
    Window* parent = window_of(hwndParent);
    // A null hwndParent is allowed and means no parent or owner, but a handle that names no window
    // fails the call. Otherwise the new window would quietly become an unowned top-level one.
    if (call.failing() || (hwndParent && !parent) || !readable_names(lpszClassName, lpszWindowName))
        return call.returns(HWND{}, "NULL");
    // Places and sizes are narrowed to signed 16 bits, so 0xFFFF given as 65535 becomes -1. A null
    // title becomes an empty string, so p always carries a real one.
    CreateParams p{lpszClassName, lpszWindowName ? lpszWindowName : "", dwStyle, std::int16_t(x), std::int16_t(y),
                   std::int16_t(nWidth), std::int16_t(nHeight)};
    // The casts above keep only the low 16 bits, so the default mark is put back in a single form,
    // whichever form the caller used. It is tested on x and on the width; y and the height go on
    // as narrowed.
    if (is_default(x)) p.x = CW_USEDEFAULT;
    if (is_default(nWidth)) p.width = CW_USEDEFAULT;
    // The one handle argument has two meanings. With WS_CHILD it is the parent, whose client area
    // places and clips the child; without it, it is the owner, and the window stays top-level. At
    // most one of the two pointers is set.
    p.parent = (dwStyle & WS_CHILD) ? parent : nullptr;
    p.owner = (dwStyle & WS_CHILD) ? nullptr : parent;
    p.menu = hmenu;
    p.instance = hinst;
    p.create_data = lpvParam;
    Window* w = create_window(p);
    HWND h = w ? w->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
    ApiCall call("DestroyWindow", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.returns<BOOL>(0, "0");
    // Nothing after this line may use w, since the window it points to has been taken apart. Only
    // the result is traced.
    BOOL ok = destroy_window(w);
    return call.returns(ok, yes_no(ok));
}

BOOL WINAPI ShowWindow(HWND hwnd, int nCmdShow) {
    ApiCall call("ShowWindow", [&] { return fmt::handle(hwnd) + ", " + fmt::named(std::uint32_t(nCmdShow), fmt::show_states); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.returns<BOOL>(0, "0");
    // The command goes through show_command together with the window first, so what is applied can
    // depend on the window's state and not just on nCmdShow.
    BOOL was = show_window(w, show_command(w, nCmdShow));
    return call.returns(was, yes_no(was));
}

void WINAPI UpdateWindow(HWND hwnd) {
    ApiCall call("UpdateWindow", [&] { return fmt::handle(hwnd); });
    if (call.failing()) return call.done();
    update_window(window_of(hwnd));
    call.done();
}

BOOL WINAPI IsWindow(HWND hwnd) {
    ApiCall call("IsWindow", [&] { return fmt::handle(hwnd); });
    // Like the other plain state queries here, this does not ask call.failing(): the answer comes
    // straight from the handle lookup.
    BOOL ok = window_of(hwnd) != nullptr;
    return call.returns(ok, yes_no(ok));
}

BOOL WINAPI IsIconic(HWND hwnd) {
    ApiCall call("IsIconic", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    BOOL r = w && w->minimized();
    return call.returns(r, yes_no(r));
}

BOOL WINAPI IsZoomed(HWND hwnd) {
    ApiCall call("IsZoomed", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    BOOL r = w && w->maximized();
    return call.returns(r, yes_no(r));
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL fEnable) {
    ApiCall call("EnableWindow", [&] { return fmt::handle(hwnd) + ", " + fmt::integer(fEnable); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.returns<BOOL>(0, "0");
    // Any nonzero fEnable counts as true. The result tells about the state before the call, so it
    // is true when the window had been disabled.
    BOOL was_disabled = enable_window(w, fEnable != 0);
    return call.returns(was_disabled, yes_no(was_disabled));
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    ApiCall call("IsWindowEnabled", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    // Reads the window's own flag and does not look at its parents: a child of a disabled window
    // still reports itself enabled. A handle that names no window gives 0.
    BOOL r = w && w->enabled;
    return call.returns(r, yes_no(r));
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR lpsz) {
    ApiCall call("SetWindowText", [&] { return fmt::handle(hwnd) + ", " + fmt::string(lpsz); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || !readable_names(lpsz)) return call.done();
    // The window's own procedure sets it, as WM_SETTEXT (an edit control keeps its text itself).
    std::string text = lpsz ? lpsz : "";
    // The window procedure runs inside send_message and may destroy the window, leaving w
    // dangling. The handle is kept so that the window can be looked up afresh afterwards.
    const HWND h = w->handle;
    {
        // The size takes in the terminating zero: "Hi" needs 3 bytes. The far pointer refers to
        // the local copy, so text must outlive it, and the inner block ends the pointer as soon as
        // the message has been answered.
        ScopedFarPointer far(text.data(), text.size() + 1);
        send_message(w, WM_SETTEXT, 0, far.lparam());
    }
    // If the window survived and its frame was marked for painting, the frame is drawn now, so a
    // new title shows without waiting for the next paint message.
    if ((w = window_of(h)) && w->frame_dirty) paint_frame(w);
    call.done();
}

int WINAPI GetWindowText(HWND hwnd, LPSTR lpsz, int cbMax) {
    ApiCall call("GetWindowText", [&] { return fmt::handle(hwnd) + ", &buffer, " + fmt::integer(cbMax); });
    Window* w = window_of(hwnd);
    // The test for cbMax <= 0 must come before the cast: -1 would turn into an enormous size_t.
    // When the call is refused, the buffer is left untouched.
    if (call.failing() || !w || cbMax <= 0 || !writable(lpsz, std::size_t(cbMax))) return call.returns(0, "0");
    // The window answers WM_GETTEXT itself, into the caller's buffer: a subclassed window or a
    // control may give another text than the one it was created with.
    ScopedFarPointer far(lpsz, std::size_t(cbMax));
    // The count comes from a window procedure and may be anything, so it is held between 0 and
    // cbMax - 1 before it is used as an index. With cbMax 10, an answer of 200 becomes 9 and the
    // zero goes into the last byte; a negative answer becomes 0; with cbMax 1 only the zero is
    // written.
    const std::size_t n = std::size_t(std::clamp<LRESULT>(send_message(w, WM_GETTEXT, WPARAM(cbMax), far.lparam()), 0, cbMax - 1));
    lpsz[n] = '\0';
    return call.returns(int(n), fmt::integer(long(n)), ", " + fmt::string(lpsz));
}

void WINAPI GetClientRect(HWND hwnd, RECT* lprc) {
    ApiCall call("GetClientRect", [&] { return fmt::handle(hwnd) + ", &RECT"; });
    Window* w = window_of(hwnd);
    // On a refused call the caller's RECT keeps what it held, and with no return value the program
    // gets no other sign of it. GetWindowRect does the same.
    if (call.failing() || !w || !writable(lprc, sizeof *lprc)) return call.done();
    *lprc = to_rect(client_rect_of(w));
    call.done(fmt::rect(*lprc));
}

void WINAPI GetWindowRect(HWND hwnd, RECT* lprc) {
    ApiCall call("GetWindowRect", [&] { return fmt::handle(hwnd) + ", &RECT"; });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || !writable(lprc, sizeof *lprc)) return call.done();
    *lprc = to_rect(w->rect);
    call.done(fmt::rect(*lprc));
}

void WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint) {
    ApiCall call("MoveWindow", [&] {
        return fmt::handle(hwnd) + ", " + fmt::integer(x) + ", " + fmt::integer(y) + ", " + fmt::integer(cx) + ", " +
               fmt::integer(cy) + ", " + fmt::integer(fRepaint);
    });
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.done();
    // A child's place is given relative to its parent's client area, while Window::rect is in
    // screen pixels, so the client origin is added. With that origin at (100, 50), a move to 10,
    // 20 sized 30 by 40 gives the box 110, 70, 140, 110. A window without a parent, owned pop-ups
    // included, is placed by screen coordinates directly.
    int ox = w->parent ? w->parent->client.left : 0, oy = w->parent ? w->parent->client.top : 0;
    UINT redraw = fRepaint ? 0 : SWP_NOREDRAW;
    // Box takes edges, not sizes, so a negative width or height is first raised to 0 to keep right
    // and bottom from falling before left and top. The flags leave stacking order and activation
    // alone.
    set_window_rect(w, {ox + x, oy + y, ox + x + std::max(0, cx), oy + y + std::max(0, cy)}, SWP_NOZORDER | SWP_NOACTIVATE | redraw);
    call.done();
}

HWND WINAPI GetActiveWindow(void) {
    ApiCall call("GetActiveWindow", [] { return std::string(); });
    Window* a = User::get().active;
    HWND h = a ? a->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI SetFocus(HWND hwnd) {
    ApiCall call("SetFocus", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    Window* old = User::get().focus;
    // The previous holder's handle must be read before set_focus, which changes the session's
    // focus; read later, it would name the new window. A null hwnd is passed on as a null window,
    // but a handle that names nothing fails and leaves the focus where it was.
    HWND h = old ? old->handle : HWND{};
    if (call.failing() || (hwnd && !w)) return call.returns(HWND{}, "NULL");
    set_focus(w);
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI GetFocus(void) {
    ApiCall call("GetFocus", [] { return std::string(); });
    Window* f = User::get().focus;
    HWND h = f ? f->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

HMENU WINAPI GetMenu(HWND hwnd) {
    ApiCall call("GetMenu", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    HMENU m = w && w->menu ? w->menu->handle : HMENU{};
    return call.returns(m, fmt::handle(m));
}

HMENU WINAPI LoadMenu(HINSTANCE hinst, LPCSTR lpszMenuName) {
    ApiCall call("LoadMenu", [&] { return fmt::handle(hinst) + ", " + fmt::resource(lpszMenuName, {}); });
    Instance* inst = Kernel::get().find_instance(hinst);
    if (call.failing() || !inst || !lpszMenuName) return call.returns(HMENU{}, "NULL");
    auto v = reinterpret_cast<std::uintptr_t>(lpszMenuName);
    // A value below 0x10000 is a resource number packed into the pointer, as MAKEINTRESOURCE does,
    // and must not be read as a string. So 5 loads menu number 5, and anything higher is taken as
    // the address of a name.
    Menu* m = v < 0x10000 ? load_menu(*inst->module, nullptr, WORD(v)) : load_menu(*inst->module, lpszMenuName, 0);
    HMENU h = m ? m->handle : HMENU{};
    return call.returns(h, fmt::handle(h));
}

int WINAPI GetSystemMetrics(int nIndex) {
    ApiCall call("GetSystemMetrics", [&] { return fmt::named(std::uint32_t(nIndex), fmt::system_metrics); });
    if (call.failing()) return call.returns(0, "0");
    int v = system_metric(nIndex);
    return call.returns(v, fmt::integer(v));
}

HICON WINAPI LoadIcon(HINSTANCE hinst, LPCSTR pszIcon) {
    ApiCall call("LoadIcon", [&] { return fmt::handle(hinst) + ", " + fmt::resource(pszIcon, fmt::icon_names); });
    auto id = reinterpret_cast<std::uintptr_t>(pszIcon);
    bool named = HIWORD(id) != 0;
    // Without an instance the number picks a system icon. With one, the argument may be a number
    // or a name, and only a name is tested as a string, because a number is not an address that
    // can be read. A null pszIcon with an instance gives no icon.
    Icon* icon = !hinst                                        ? system_icon(id)
                 : pszIcon && (!named || readable_string(pszIcon)) ? load_program_icon(hinst, pszIcon)
                                                               : nullptr;
    if (call.failing() || !icon) return call.returns(HICON{}, "NULL");
    return call.returns(icon->handle, fmt::handle(icon->handle));
}

HCURSOR WINAPI LoadCursor(HINSTANCE hinst, LPCSTR pszCursor) {
    ApiCall call("LoadCursor", [&] { return fmt::handle(hinst) + ", " + fmt::resource(pszCursor, fmt::cursor_names); });
    auto id = reinterpret_cast<std::uintptr_t>(pszCursor);
    if (call.failing()) return call.returns(HCURSOR{}, "NULL");
    if (hinst) {
        // A program's own cursor, by name or number.
        bool named = HIWORD(id) != 0;
        HCURSOR h = pszCursor && (!named || readable_string(pszCursor)) ? load_program_cursor(hinst, pszCursor) : HCURSOR{};
        return call.returns(h, h ? fmt::handle(h) : "NULL");
    }
    bool system = (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32645);
    if (!system) return call.returns(HCURSOR{}, "NULL");
    // The two ranges of numbers are folded into one index without a gap: 32512 to 32516 become 0
    // to 4, and 32640 to 32645 become 5 to 10. For example, 32642 gives 7. The range check above
    // must stay in step with this sum.
    HCURSOR h = system_cursor_handle(int(id >= 32640 ? id - 32640 + 5 : id - 32512));
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI GetMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
    ApiCall call("GetMessage", [&] {
        return std::string("&MSG, ") + fmt::handle(hwnd) + ", " + fmt::integer(uMsgFilterMin) + ", " + fmt::integer(uMsgFilterMax);
    });
    // The record is tested before call.failing() because the failing branch writes to it. Both
    // exits return 0, which a message loop reads as its end, so a loop that cannot be served stops
    // instead of spinning.
    if (!writable(lpmsg, sizeof *lpmsg)) return call.returns<BOOL>(0, "0");
    if (call.failing()) {
        *lpmsg = {};  // an empty record, so that a loop ending here returns 0
        return call.returns<BOOL>(0, "0", ", " + fmt::msg(*lpmsg));
    }
    BOOL r = next_message(*lpmsg, {}, MessageFilter{hwnd, uMsgFilterMin, uMsgFilterMax});
    return call.returns_lazily(r, [&] { return yes_no(r) + ", " + fmt::msg(*lpmsg); });
}

BOOL WINAPI TranslateMessage(const MSG* lpmsg) {
    // Tested before the ApiCall, since the trace text and carries both open the record. An
    // unreadable one is traced as a pointer and its message is not reported. DispatchMessage
    // follows the same order.
    bool ok = readable(lpmsg, sizeof *lpmsg);
    ApiCall call("TranslateMessage", [&] { return ok ? fmt::msg(*lpmsg) : fmt::pointer(lpmsg); });
    if (ok) carries(call, lpmsg->hwnd, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
    if (call.failing() || !ok) return call.returns<BOOL>(0, "0");
    BOOL r = translate_message(*lpmsg);
    return call.returns_lazily(r, [&] { return yes_no(r); });
}

LONG WINAPI DispatchMessage(const MSG* lpmsg) {
    bool ok = readable(lpmsg, sizeof *lpmsg);
    ApiCall call("DispatchMessage", [&] { return ok ? fmt::msg(*lpmsg) : fmt::pointer(lpmsg); });
    if (ok) carries(call, lpmsg->hwnd, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
    if (call.failing() || !ok) return call.returns<LONG>(0, "0");
    LONG r = dispatch_message(*lpmsg);
    return call.returns_lazily(r, [&] { return fmt::integer(r); });
}

LRESULT WINAPI SendMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    static constexpr TraceName kCall = TraceName::of("SendMessage(");
    ApiCall call(ApiCall::WholeLine{}, "SendMessage",
                 [&](TraceLine& line) { write_message_call(line, kCall, hwnd, uMsg, wParam, lParam); });
    // Reported before the handle is checked, so the trace's listener also sees messages sent to
    // windows that do not exist.
    carries(call, hwnd, uMsg, wParam, lParam);
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.returns<LRESULT>(0, "0");
    LRESULT r = send_message_holding_turn(w, uMsg, wParam, lParam);  // the call asserted the turn
    // The writer is given the message and its parameters as well as r, so that the result can be
    // shown according to the message it answers.
    return call.returns_lazily(r, [&](TraceLine& line) { write_message_result(line, uMsg, wParam, lParam, r, hwnd); });
}

BOOL WINAPI PostMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    static constexpr TraceName kCall = TraceName::of("PostMessage(");
    ApiCall call(ApiCall::WholeLine{}, "PostMessage",
                 [&](TraceLine& line) { write_message_call(line, kCall, hwnd, uMsg, wParam, lParam); });
    carries(call, hwnd, uMsg, wParam, lParam);
    Window* w = window_of(hwnd);
    // Unlike SendMessage, a null hwnd is accepted here and posted with a null window. A nonzero
    // handle that names no window is still refused.
    if (call.failing() || (hwnd && !w)) return call.returns<BOOL>(0, "0");
    BOOL ok = post_message(w, uMsg, wParam, lParam);
    return call.returns_lazily(ok, [&] { return yes_no(ok); });
}

void WINAPI PostQuitMessage(int nExitCode) {
    ApiCall call("PostQuitMessage", [&] { return fmt::integer(nExitCode); });
    if (call.failing()) return call.done();
    post_quit(nExitCode);
    call.done();
}

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    static constexpr TraceName kCall = TraceName::of("DefWindowProc(");
    ApiCall call(ApiCall::WholeLine{}, "DefWindowProc",
                 [&](TraceLine& line) { write_message_call(line, kCall, hwnd, uMsg, wParam, lParam); });
    carries(call, hwnd, uMsg, wParam, lParam);
    Window* w = window_of(hwnd);
    if (call.failing() || !w) return call.returns<LRESULT>(0, "0");
    // This goes to the default handling directly and not through the window's own procedure. A
    // procedure that passes on the messages it does not want would otherwise be called again by
    // itself without end.
    LRESULT r = default_window_proc(w, uMsg, wParam, lParam);
    return call.returns_lazily(r, [&](TraceLine& line) { write_message_result(line, uMsg, wParam, lParam, r, hwnd); });
}

LRESULT WINAPI CallWindowProc(WINDOWPROC wndprcPrev, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ApiCall call("CallWindowProc", [&] {
        return fmt::proc(wndprcPrev) + ", " + fmt::handle(hwnd) + ", " + fmt::message(uMsg) + ", " + fmt::wparam(wParam) +
               ", " + shown_lparam(uMsg, wParam, lParam);
    });
    carries(call, hwnd, uMsg, wParam, lParam);
    // The window only has to exist: the procedure called is the one passed in, not the window's
    // current one. That is how a subclassing procedure hands a message to the one it replaced.
    if (call.failing() || !wndprcPrev || !window_of(hwnd)) return call.returns<LRESULT>(0, "0");
    LRESULT r = call_window_proc(wndprcPrev, hwnd, uMsg, wParam, lParam);
    // The last argument is worked out before returns is entered, so the traced() test spares
    // untraced calls the cost of building this text.
    return call.returns(r, fmt::integer(r), call.traced() ? filled_lparam(uMsg, wParam, lParam, r) : std::string());
}

HDC WINAPI BeginPaint(HWND hwnd, PAINTSTRUCT* lpps) {
    ApiCall call("BeginPaint", [&] { return fmt::handle(hwnd) + ", &PAINTSTRUCT"; });
    Window* w = window_of(hwnd);
    // The window and the record are checked before call.failing() because the failing branch
    // changes both: it empties the record and clears the window's paint state.
    if (!w || !writable(lpps, sizeof *lpps)) return call.returns(HDC{}, "NULL");
    if (call.failing()) {
        // No context, but the window is valid again: a failed paint must not come back for ever.
        *lpps = {};
        w->update.clear();
        w->erase = false;
        w->frame_dirty = false;
        return call.returns(HDC{}, "NULL", ", " + fmt::paintstruct(*lpps));
    }
    HDC h = begin_paint(w, *lpps);
    return call.returns_lazily(h, [&] { return fmt::handle(h) + ", " + fmt::paintstruct(*lpps); });
}

void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* lpps) {
    bool ok = readable(lpps, sizeof *lpps);
    ApiCall call("EndPaint", [&] { return fmt::handle(hwnd) + ", " + (ok ? fmt::paintstruct(*lpps) : fmt::pointer(lpps)); });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || !ok) return call.done();
    end_paint(w, *lpps);
    call.done();
}

void WINAPI InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase) {
    ApiCall call("InvalidateRect", [&] {
        return fmt::handle(hwnd) + ", " + (lprc && readable(lprc, sizeof *lprc) ? fmt::rect(*lprc) : fmt::pointer(lprc)) +
               ", " + fmt::integer(fErase);
    });
    Window* w = window_of(hwnd);
    // A null rectangle is a proper request for the whole client area, while a bad pointer is
    // refused. Treating the two alike would repaint the whole window because of a faulty argument.
    if (call.failing() || !w || (lprc && !readable(lprc, sizeof *lprc))) return call.done();
    if (lprc) {
        // The box is handed over in the caller's client coordinates, whereas ValidateRect, which
        // edits the update region itself, has to shift its rectangle first.
        Box b{lprc->left, lprc->top, lprc->right, lprc->bottom};
        invalidate(w, &b, fErase != 0);
    } else {
        invalidate(w, nullptr, fErase != 0);
    }
    call.done();
}

void WINAPI ValidateRect(HWND hwnd, const RECT* lprc) {
    ApiCall call("ValidateRect", [&] {
        return fmt::handle(hwnd) + ", " + (lprc && readable(lprc, sizeof *lprc) ? fmt::rect(*lprc) : fmt::pointer(lprc));
    });
    Window* w = window_of(hwnd);
    if (call.failing() || !w || (lprc && !readable(lprc, sizeof *lprc))) return call.done();
    // The update region is kept in screen pixels, so the caller's client rectangle is moved by the
    // client origin before it is taken out. With the client area at (100, 50), the rectangle 0, 0,
    // 20, 10 removes 100, 50, 120, 60. A null rectangle validates everything.
    if (lprc)
        w->update.subtract(Box{lprc->left, lprc->top, lprc->right, lprc->bottom}.offset(w->client.left, w->client.top));
    else
        w->update.clear();
    if (w->update.empty()) w->erase = false;  // nothing left to erase either
    call.done();
}

HDC WINAPI GetDC(HWND hwnd) {
    ApiCall call("GetDC", [&] { return fmt::handle(hwnd); });
    Window* w = window_of(hwnd);
    // Null must be told apart from a handle that names no window: the first asks for the screen,
    // and the second would otherwise be given the whole screen to draw on.
    if (call.failing() || (hwnd && !w)) return call.returns(HDC{}, "NULL");
    // GetDC(NULL): the whole screen.
    HDC h = w ? get_window_dc(w, true) : Gdi::get().create_screen_dc(false);
    return call.returns(h, fmt::handle(h));
}

int WINAPI ReleaseDC(HWND hwnd, HDC hdc) {
    ApiCall call("ReleaseDC", [&] { return fmt::handle(hwnd) + ", " + fmt::handle(hdc); });
    // The context is found by hdc alone; hwnd serves the trace and is not compared with the window
    // the context was made for.
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Only the display contexts that GetDC gives are released here; printer contexts are DeleteDC's.
    if (call.failing() || !dc || dc->kind() != DeviceContext::Kind::Display || dc->created) return call.returns(0, "0");
    int ok = Gdi::get().delete_dc(hdc) ? 1 : 0;
    return call.returns(ok, fmt::integer(ok));
}

int WINAPI MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
    ApiCall call("MessageBox", [&] {
        return fmt::handle(hwndParent) + ", " + fmt::string(lpszText) + ", " + fmt::string(lpszTitle) + ", " +
               fmt::message_box_style(fuStyle);
    });
    Window* owner = window_of(hwndParent);
    if (call.failing() || (hwndParent && !owner) || !readable_names(lpszText, lpszTitle)) return call.returns(0, "0");
    int r = message_box(owner, lpszText, lpszTitle, fuStyle);
    // Indexed by the answer's own number, from IDOK at 1 to IDNO at 7, so 6 shows as IDYES. Slot 0
    // is a filler that the range check below keeps from being turned into a string; a result
    // outside the range, such as 0, is traced as a number.
    static const char* const kAnswers[] = {nullptr, "IDOK", "IDCANCEL", "IDABORT", "IDRETRY", "IDIGNORE", "IDYES", "IDNO"};
    return call.returns(r, r >= IDOK && r <= IDNO ? std::string(kAnswers[r]) : fmt::integer(r));
}

void WINAPI MessageBeep(UINT uAlert) {
    ApiCall call("MessageBeep", [&] { return fmt::integer(uAlert); });
    // A call made to fail simply stays silent, as there is no result through which the program
    // could be told.
    if (!call.failing()) system_beep(uAlert);
    call.done();
}
