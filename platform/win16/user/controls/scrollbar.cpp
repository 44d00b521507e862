// Scroll bar controls: the bar painted in the brush WM_CTLCOLOR gives, the mouse tracked as a
// window's own bars are, and the keys turned into the same SB_ codes, sent to the parent.
#include "scrollbar.h"

#include "look.h"
#include "metrics.h"

namespace win16 {

namespace {

// Runs the scroll bar control: it sizes itself at creation, paints in the parent's colours, and
// turns mouse and keys into WM_VSCROLL or WM_HSCROLL for the parent. Key presses send the codes
// directly, while mouse presses go to track_scroll_bar. The position and range live in `bar`, and
// a key press does not change them here; the parent has to react to the code. Calls that run other
// code may destroy the window, so its handle is kept and looked up again with alive before further
// use. A size box shares the class but ignores keys and clicks.
bool vertical(const Window* w) { return (w->style & SBS_VERT) != 0; }
bool size_box(const Window* w) { return (w->style & SBS_SIZEBOX) != 0; }

void send_code(Window* w, int code, int pos = 0) {
    // The low word carries the position and the high word the control's handle, which lets a
    // parent tell its scroll bars apart. Key codes leave the position at 0.
    if (w->parent)
        send_message(w->parent, vertical(w) ? WM_VSCROLL : WM_HSCROLL, WPARAM(code), MAKELPARAM(WORD(pos), w->handle.value));
}

}  // namespace

void ScrollBarControl::align(Window* w) {
    Box r = w->rect;
    const DWORD s = w->style;
    if (size_box(w)) {
        // A size box of the standard size in its box's top left or bottom right corner.
        if (s & SBS_SIZEBOXTOPLEFTALIGN) r = {r.left, r.top, r.left + metrics::cx_vscroll, r.top + metrics::cy_hscroll};
        else if (s & SBS_SIZEBOXBOTTOMRIGHTALIGN)
            r = {r.right - metrics::cx_vscroll, r.bottom - metrics::cy_hscroll, r.right, r.bottom};
    } else if (vertical(w)) {
        // Only the thickness changes, and the style says which edge stays put: a box from 100 to
        // 200 with a standard width of 17 becomes 100 to 117 left-aligned, or 183 to 200
        // right-aligned. With neither style the box is kept as created.
        if (s & SBS_LEFTALIGN) r.right = r.left + metrics::cx_vscroll;
        else if (s & SBS_RIGHTALIGN) r.left = r.right - metrics::cx_vscroll;
    } else {
        if (s & SBS_TOPALIGN) r.bottom = r.top + metrics::cy_hscroll;
        else if (s & SBS_BOTTOMALIGN) r.top = r.bottom - metrics::cy_hscroll;
    }
    // The window is moved only if an edge really changed, which spares it a needless resize.
    if (r.left != w->rect.left || r.top != w->rect.top || r.right != w->rect.right || r.bottom != w->rect.bottom)
        set_window_rect(w, r);
}

void ScrollBarControl::paint_bar(Window* w) {
    PAINTSTRUCT ps;
    const HWND hwnd = w->handle;
    HDC hdc = begin_paint(w, ps);
    if (!(w = alive(hwnd))) return;
    Colors colors = control_colors(w, hdc, CTLCOLOR_SCROLLBAR);
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Asking for the colours sends a message to the parent, so the window may be gone by now, and
    // w is refreshed before it is read.
    if ((w = alive(hwnd)) && dc) {
        Framebuffer& fb = Screen::get().framebuffer();
        if (size_box(w)) {
            fb.fill(w->rect, scheme::button_face, dc->clip);
        } else {
            look::ScrollState state = bar.look(bar.pos);
            // A disabled bar is drawn with its minimum at both ends, leaving no range to scroll,
            // whatever bar really holds.
            if (!w->enabled) state = {bar.min, bar.min, bar.pos};
            look::paint_scroll_bar(fb, dc->clip, w->rect, vertical(w), state, colors.background);
        }
    }
    // Done even when there was no device context to draw in, so that the paint begun above is
    // closed while the window exists.
    if ((w = alive(hwnd))) end_paint(w, ps);
}

LRESULT ScrollBarControl::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    switch (msg) {
        case WM_CREATE: align(w); return 0;
        case WM_PAINT: paint_bar(w); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_ENABLE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (size_box(w) || !w->enabled) return 0;
            // A click takes the focus only if the bar is a tab stop. The focus change sends
            // messages, hence the new lookup.
            if (w->style & WS_TABSTOP) {
                set_focus(w);
                if (!(w = alive(hwnd))) return 0;
            }
            // The mouse position is relative to the client area, and its origin is added to get
            // screen coordinates: 12 in a bar starting at 300 gives 312.
            track_scroll_bar(w, SB_CTL, w->client.left + std::int16_t(LOWORD(lp)), w->client.top + std::int16_t(HIWORD(lp)));
            return 0;
        case WM_KEYDOWN: {
            if (size_box(w)) return 0;
            int code = -1;
            switch (wp) {
                // Both pairs of arrows work in either direction of bar; send_code picks the
                // message from the style.
                case VK_UP:
                case VK_LEFT: code = SB_LINEUP; break;
                case VK_DOWN:
                case VK_RIGHT: code = SB_LINEDOWN; break;
                case VK_PRIOR: code = SB_PAGEUP; break;
                case VK_NEXT: code = SB_PAGEDOWN; break;
                case VK_HOME: code = SB_TOP; break;
                case VK_END: code = SB_BOTTOM; break;
                default: break;
            }
            // A bar that cannot scroll sends nothing, and -1 marks a key that means nothing here.
            if (code >= 0 && bar.usable()) send_code(w, code);
            return 0;
        }
        case WM_KEYUP:
            switch (wp) {
                case VK_UP: case VK_LEFT: case VK_DOWN: case VK_RIGHT:
                case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
                    // A held key repeats its code, and the release ends the series with a single
                    // SB_ENDSCROLL, under the same conditions as the presses.
                    if (!size_box(w) && bar.usable()) send_code(w, SB_ENDSCROLL);
                    break;
                default: break;
            }
            return 0;
        default: return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace win16
