// The minimize and maximize boxes under the mouse: a press is tracked, the box drawn pressed while
// the mouse stays on it, and the command goes out only when the button comes up there.
#include "frame.h"
#include "user.h"

namespace win16 {

namespace {

// The box being tracked, while its loop runs (one at a time: the loop holds the capture).
struct PressedBox {
    HWND window;
    look::CaptionButton button = look::CaptionButton::none;
    bool down = false;  // the mouse is on the box
};
PressedBox g_pressed;

Box box_of(const Window* w, look::CaptionButton button) {
    const Frame frame(w);
    const look::FrameLayout& f = frame.layout();
    return button == look::CaptionButton::minimize ? f.minimize_box : f.maximize_box;
}

void show_pressed(HWND h, bool down) {
    if (g_pressed.down == down) return;
    g_pressed.down = down;
    if (Window* w = User::get().window(h)) paint_frame(w);
}

}  // namespace

look::CaptionButton pressed_caption_button(const Window* w) {
    return g_pressed.down && w && g_pressed.window == w->handle ? g_pressed.button : look::CaptionButton::none;
}

void track_caption_button(Window* w, int hit) {
    User& u = User::get();
    if (g_pressed.window || (hit != HTREDUCE && hit != HTZOOM)) return;
    const HWND h = w->handle;
    const auto button = hit == HTREDUCE ? look::CaptionButton::minimize : look::CaptionButton::maximize;
    g_pressed = {h, button, false};
    show_pressed(h, true);
    const HWND capture_before = u.capture ? u.capture->handle : HWND{};
    u.capture = w;
    bool chosen = false;
    POINT at{};
    for (;;) {
        if (!(w = u.window(h))) break;
        MSG m;
        if (!next_message(m)) {
            post_quit(int(m.wParam));  // the quit message stays for the program's own loop
            break;
        }
        if (!(w = u.window(h))) break;
        if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
            const bool on_box = box_of(w, button).contains(m.pt.x, m.pt.y);
            if (m.message == WM_LBUTTONUP) {
                chosen = on_box;
                at = m.pt;
                break;
            }
            show_pressed(h, on_box);
        } else if (m.message < WM_MOUSEMOVE || m.message > WM_MBUTTONDBLCLK) {
            dispatch_message(m);
        }
    }
    show_pressed(h, false);
    g_pressed = {};
    u.capture = u.window(capture_before);
    if (!chosen || !(w = u.window(h))) return;
    const WPARAM cmd = hit == HTREDUCE ? SC_MINIMIZE : w->maximized() ? SC_RESTORE : SC_MAXIMIZE;
    send_message(w, WM_SYSCOMMAND, cmd, MAKELPARAM(at.x, at.y));
}

}  // namespace win16
