// Scroll bars of windows and of the scrollbar control: where they lie, how they paint, and the
// mouse tracking that turns a press into WM_VSCROLL / WM_HSCROLL messages.
#include "scroll_bars.h"

#include "controls/scrollbar.h"
#include "frame.h"
#include "look.h"
#include "screen.h"
#include "timers.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

bool is_vertical(const Window* w, int bar) { return bar == SB_CTL ? (w->style & SBS_VERT) != 0 : bar == SB_VERT; }

Box bar_box(const Window* w, int bar) { return bar == SB_CTL ? w->rect : window_scroll_bar_box(w, bar == SB_VERT); }

// Who hears of the scrolling: a control's parent, with the control in lParam's high word, or the
// window itself.
struct Target {
    HWND notify;
    UINT message;
    WORD control;
};

Target target_of(const Window* w, int bar) {
    if (bar == SB_CTL)
        return {w->parent ? w->parent->handle : HWND{}, UINT(is_vertical(w, bar) ? WM_VSCROLL : WM_HSCROLL), w->handle.value};
    return {w->handle, UINT(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL), 0};
}

void send_scroll(const Target& t, int code, int pos) {
    if (Window* n = User::get().window(t.notify))
        send_message(n, t.message, WPARAM(code), MAKELPARAM(WORD(pos), t.control));
}

void paint_bar(const Window* w, int bar, int pos, Framebuffer& fb, const Region& clip) {
    const ScrollBar* sb = scroll_bar_of(const_cast<Window*>(w), bar);
    Box box = bar_box(w, bar);
    if (!sb || box.empty()) return;
    look::paint_scroll_bar(fb, clip, box, is_vertical(w, bar), sb->look(pos));
}

// The bar drawn with its thumb at `pos` (while it is dragged), where the window shows.
void paint_now(const Window* w, int bar, int pos) {
    Region clip = visible_region(w, false);
    clip.intersect(bar_box(w, bar));
    paint_bar(w, bar, pos, Screen::get().framebuffer(), clip);
}

}  // namespace

ScrollBar* scroll_bar_of(Window* w, int bar) {
    if (!w) return nullptr;
    switch (bar) {
        case SB_VERT: return &w->scroll.vertical;
        case SB_HORZ: return &w->scroll.horizontal;
        case SB_CTL: {
            ScrollBarControl* c = control_of<ScrollBarControl>(w);
            return c ? &c->bar : nullptr;
        }
        default: return nullptr;
    }
}

Box window_scroll_bar_box(const Window* w, bool vertical) {
    if (w->minimized()) return {};
    const look::FrameLayout l = Frame(w).layout();
    return vertical ? l.vertical_scroll : l.horizontal_scroll;
}

void paint_window_scroll_bars(const Window* w, Framebuffer& fb, const Region& clip) {
    if (w->minimized()) return;
    const look::FrameLayout l = Frame(w).layout();
    if (w->style & WS_VSCROLL) paint_bar(w, SB_VERT, w->scroll.vertical.pos, fb, clip);
    if (w->style & WS_HSCROLL) paint_bar(w, SB_HORZ, w->scroll.horizontal.pos, fb, clip);
    if (!l.size_box.empty()) fb.fill(l.size_box, scheme::button_face, clip);
}

void repaint_scroll_bar(Window* w, int bar) {
    if (!w->visible) return;
    if (bar == SB_CTL) {
        invalidate(w, nullptr, false);
        update_window(w);
        return;
    }
    const ScrollBar* sb = scroll_bar_of(w, bar);
    if (sb && (w->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) paint_now(w, bar, sb->pos);
}

void show_window_scroll_bar(Window* w, bool vertical, bool show) {
    const DWORD bit = vertical ? WS_VSCROLL : WS_HSCROLL;
    if (((w->style & bit) != 0) == show) return;
    w->style = show ? (w->style | bit) : (w->style & ~bit);
    const HWND h = w->handle;
    const Box before = w->client;
    set_window_rect(w, w->rect, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    // A window still being made gets its first WM_SIZE when it is made.
    if (!(w = User::get().window(h)) || !w->sized_once) return;
    if (w->client.width() != before.width() || w->client.height() != before.height()) send_size(w);
}

namespace {

// The system timer that repeats a held arrow or page area, one per window.
constexpr UINT kRepeatTimer = 0xFFF0;

// Whether the pointer is still on the part pressed (for a page area: on its side of the thumb,
// which the program may have moved).
bool still_on(Window* w, int bar, int code, int x, int y) {
    const ScrollBar* sb = scroll_bar_of(w, bar);
    if (!sb || !sb->usable()) return false;
    const bool vertical = is_vertical(w, bar);
    const look::ScrollLayout l = look::layout_scroll_bar(bar_box(w, bar), vertical, sb->look(sb->pos));
    switch (code) {
        case SB_LINEUP: return l.back_arrow.contains(x, y) && !(sb->disabled & ESB_DISABLE_LTUP);
        case SB_LINEDOWN: return l.forward_arrow.contains(x, y) && !(sb->disabled & ESB_DISABLE_RTDN);
        case SB_PAGEUP: return l.track.contains(x, y) && (vertical ? y < l.thumb.top : x < l.thumb.left);
        case SB_PAGEDOWN: return l.track.contains(x, y) && (vertical ? y >= l.thumb.bottom : x >= l.thumb.right);
        default: return false;
    }
}

// Repeats `code` while the button stays down on its part: the first time after the longer
// delay, then at the repeat rate.
void start_repeat(HWND h, HTASK task, int bar, int code, const Target& target) {
    auto repeat = [h, bar, code, target] {
        User& u = User::get();
        if (Window* w = u.window(h); w && still_on(w, bar, code, u.mouse_x, u.mouse_y)) send_scroll(target, code, 0);
    };
    Timers::get().set_system(h, task, kRepeatTimer, kScrollFirstRepeat, [h, task, repeat] {
        Timers::get().set_system(h, task, kRepeatTimer, kScrollRepeat, repeat);
        repeat();
    });
}

}  // namespace

void track_scroll_bar(Window* w, int bar, int x, int y) {
    User& u = User::get();
    const HWND h = w->handle;
    ScrollBar* sb = scroll_bar_of(w, bar);
    if (!sb || !sb->usable()) return;
    const bool vertical = is_vertical(w, bar);
    const look::ScrollLayout l = look::layout_scroll_bar(bar_box(w, bar), vertical, sb->look(sb->pos));
    const Target target = target_of(w, bar);
    int code = -1;
    bool thumb = false;
    if (l.back_arrow.contains(x, y)) {
        if (!(sb->disabled & ESB_DISABLE_LTUP)) code = SB_LINEUP;
    } else if (l.forward_arrow.contains(x, y)) {
        if (!(sb->disabled & ESB_DISABLE_RTDN)) code = SB_LINEDOWN;
    } else if (l.thumb.contains(x, y)) {
        thumb = true;
    } else if (l.track.contains(x, y)) {
        code = (vertical ? y < l.thumb.top : x < l.thumb.left) ? SB_PAGEUP : SB_PAGEDOWN;
    }
    if (code < 0 && !thumb) return;
    const int grab = vertical ? y - l.thumb.top : x - l.thumb.left;
    int tracked = sb->pos;
    if (code >= 0) {
        start_repeat(h, w->task, bar, code, target);
        send_scroll(target, code, 0);
    }

    // The bar has the mouse until the button comes up; what else comes is dispatched.
    Window* before = u.capture;
    const HWND capture_before = before ? before->handle : HWND{};
    for (;;) {
        Window* cw = u.window(h);
        if (!cw) break;
        u.capture = cw;
        MSG m;
        if (!next_message(m)) {
            post_quit(int(m.wParam));  // the quit message stays for the program's own loop
            break;
        }
        if (m.message == WM_LBUTTONUP) break;
        if (m.message == WM_MOUSEMOVE && thumb) {
            ScrollBar* s = scroll_bar_of(cw, bar);
            if (!s) break;
            const int room = vertical ? l.track.height() - l.thumb.height() : l.track.width() - l.thumb.width();
            const int at = std::clamp((vertical ? m.pt.y - l.track.top : m.pt.x - l.track.left) - grab, 0, std::max(room, 0));
            const int pos = room > 0 ? s->min + int((long(at) * (s->max - s->min) + room / 2) / room) : s->min;
            if (pos != tracked) {
                tracked = pos;
                paint_now(cw, bar, tracked);
                send_scroll(target, SB_THUMBTRACK, pos);
            }
            continue;
        }
        if (m.message >= WM_MOUSEMOVE && m.message <= WM_MBUTTONDBLCLK) continue;
        translate_message(m);
        dispatch_message(m);
    }
    u.capture = u.window(capture_before);
    Timers::get().kill_system(h, kRepeatTimer);
    if (thumb) send_scroll(target, SB_THUMBPOSITION, tracked);
    send_scroll(target, SB_ENDSCROLL, 0);
    if (Window* cw = u.window(h)) repaint_scroll_bar(cw, bar);
}

}  // namespace win16
