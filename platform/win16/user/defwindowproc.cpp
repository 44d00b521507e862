// DefWindowProc: the default handling of every message, from the frame's painting and hit test to
// closing, the system commands, and the loops that move and size a window with the mouse.
#include "device_context.h"
#include "far_pointers.h"
#include "menu.h"
#include "mouse.h"
#include "placement.h"
#include "screen.h"
#include "scroll_bars.h"
#include "user.h"

#include <algorithm>
#include <string>

namespace win16 {

namespace {

// The loop of SC_MOVE and SC_SIZE: follows the mouse until the button comes up, then places the
// window once, as Windows 3.1 does with its outline drag.
void track_move_size(Window* w, int hit, bool sizing) {
    User& u = User::get();
    HWND h = w->handle;
    MINMAXINFO mmi = sizing ? min_max_info(w) : MINMAXINFO{};
    if (!(w = u.window(h))) return;  // destroyed in WM_GETMINMAXINFO
    int start_x = u.mouse_x, start_y = u.mouse_y;
    Box start = w->rect, target = w->rect;
    HWND capture_before = u.capture ? u.capture->handle : HWND{};
    u.capture = w;
    bool released = false;  // the button came up (not Escape, not the end of the session)
    for (;;) {
        if (!u.window(h)) break;
        MSG m;
        if (!next_message(m)) {
            post_quit(int(m.wParam));
            break;
        }
        if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
            int dx = m.pt.x - start_x, dy = m.pt.y - start_y;
            target = start;
            if (!sizing) {
                target = start.offset(dx, dy);
            } else {
                if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) target.left += dx;
                if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT) target.right += dx;
                if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) target.top += dy;
                if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) target.bottom += dy;
                auto clamp_w = std::clamp(target.width(), int(mmi.ptMinTrackSize.x), int(mmi.ptMaxTrackSize.x));
                auto clamp_h = std::clamp(target.height(), int(mmi.ptMinTrackSize.y), int(mmi.ptMaxTrackSize.y));
                if (target.left != start.left) target.left = target.right - clamp_w; else target.right = target.left + clamp_w;
                if (target.top != start.top) target.top = target.bottom - clamp_h; else target.bottom = target.top + clamp_h;
            }
            if (m.message == WM_LBUTTONUP) {
                released = true;
                break;
            }
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            target = start;
            break;
        } else if (m.message < WM_MOUSEMOVE || m.message > WM_MBUTTONDBLCLK) {
            dispatch_message(m);
        }
    }
    u.capture = u.window(capture_before);
    if (!(w = u.window(h))) return;
    if (!(target == start)) set_window_rect(w, target);
    else if (released && w->minimized()) track_menu(w, true, -1, false, 0);  // a click on an icon
}

LRESULT system_command(Window* w, WPARAM cmd, LPARAM lp) {
    switch (cmd & 0xFFF0) {
        case SC_CLOSE: return send_message(w, WM_CLOSE, 0, 0);
        case SC_VSCROLL:
        case SC_HSCROLL:
            track_scroll_bar(w, (cmd & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ, std::int16_t(LOWORD(lp)),
                             std::int16_t(HIWORD(lp)));
            return 0;
        case SC_MINIMIZE: show_window(w, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: show_window(w, SW_SHOWMAXIMIZED); return 0;
        case SC_RESTORE:
            if (w->minimized()) {
                HWND h = w->handle;
                if (!send_message(w, WM_QUERYOPEN, 0, 0) || !(w = User::get().window(h))) return 0;
            }
            show_window(w, SW_RESTORE);
            return 0;
        case SC_SIZE: {
            int hit = int(cmd & 0x000F) + HTLEFT - 1;
            if (hit < HTLEFT || hit > HTBOTTOMRIGHT) hit = HTBOTTOMRIGHT;
            track_move_size(w, hit, true);
            return 0;
        }
        case SC_MOVE: track_move_size(w, HTCAPTION, false); return 0;
        case SC_MOUSEMENU: {
            int hit = int(cmd & 0x000F);
            int x = LOWORD(lp), y = HIWORD(lp);
            if (hit == HTSYSMENU || w->minimized()) {
                track_menu(w, true, -1, false, 0);
            } else {
                int index = Frame(w).menu_bar_item_at(std::int16_t(x), std::int16_t(y));
                if (index >= 0) track_menu(w, false, index, false, 0);
            }
            return 0;
        }
        case SC_KEYMENU: {
            unsigned char key = static_cast<unsigned char>(lp & 0xFF);
            // Alt+Space (or Alt alone without a bar) opens the system menu; Alt with a letter
            // looks for it in the bar, where a window without one has none.
            if (key == ' ' || (!key && (!w->menu || w->minimized())))
                track_menu(w, true, -1, true, 0);
            else
                track_menu(w, false, -1, true, key);
            return 0;
        }
        default: return 0;
    }
}

}  // namespace

LRESULT default_window_proc(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!w) return 0;
    switch (msg) {
        case WM_NCCREATE: {
            CREATESTRUCT cs;
            std::string title;
            if (far_read_as(std::uint32_t(lp), cs) && record_string(cs.lpszName, title)) w->text = title;
            return 1;
        }
        case WM_NCCALCSIZE: {
            // The client area that the frame leaves of the window rectangle, in its place.
            RECT r;
            if (!far_read_as(std::uint32_t(lp), r)) return 0;
            int px = w->parent ? w->parent->client.left : 0, py = w->parent ? w->parent->client.top : 0;
            Box client = Frame(w, Box{r.left + px, r.top + py, r.right + px, r.bottom + py}).client();
            RECT out{short(client.left - px), short(client.top - py), short(client.right - px), short(client.bottom - py)};
            far_write(std::uint32_t(lp), &out, sizeof out);  // rgrc[0] when wParam is TRUE
            return 0;
        }
        case WM_NCHITTEST: return Frame(w).hit_test(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)));
        case WM_NCPAINT: paint_frame(w); return 0;
        case WM_NCACTIVATE:
            w->caption_active = wp != 0;
            paint_frame(w);
            return 1;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE && !w->minimized()) set_focus(w);
            return 0;
        case WM_MOUSEACTIVATE: return MA_ACTIVATE;
        case WM_SETCURSOR: {
            // TRUE once a cursor is set: the class's in the client area (none: the program sets
            // its own), the system's on the frame; nothing off the window or on an error.
            int hit = std::int16_t(LOWORD(lp));
            UINT mouse = HIWORD(lp);
            if (hit == HTERROR && (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN))
                MessageBeep(0);
            if (hit == HTCLIENT && w->cls->cursor) Mouse::get().cursor = w->cls->cursor;
            if (hit > HTCLIENT) Mouse::get().cursor = User::get().arrow_cursor;
            if (hit == HTCLIENT) return w->cls->cursor ? TRUE : FALSE;
            return hit > HTCLIENT ? TRUE : FALSE;
        }
        case WM_ERASEBKGND: return erase_background(w, HDC(WORD(wp))) ? 1 : 0;
        case WM_ICONERASEBKGND:
            // An icon's background is the desktop's, which shows around its picture.
            if (DeviceContext* dc = Gdi::get().dc(HDC(WORD(wp)))) {
                Framebuffer& fb = Screen::get().framebuffer();
                for (const Box& b : dc->clip.boxes()) fb.fill(b, scheme::desktop, dc->clip);
            }
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            begin_paint(w, ps);
            end_paint(w, ps);
            return 0;
        }
        case WM_PAINTICON: {
            // The class's icon, drawn in the icon's client area.
            const HWND h = w->handle;
            PAINTSTRUCT ps;
            HDC hdc = begin_paint(w, ps);
            if (!(w = User::get().window(h))) return 0;  // gone while its background was erased
            const Icon* icon = find_icon(w->cls->icon);
            if (DeviceContext* dc = Gdi::get().dc(hdc); icon && dc)
                icon->draw(Screen::get().framebuffer(), dc->origin_x, dc->origin_y, dc->clip);
            end_paint(w, ps);
            return 0;
        }
        case WM_QUERYOPEN:
        case WM_QUERYENDSESSION: return 1;
        case WM_CLOSE: destroy_window(w); return 0;
        case WM_WINDOWPOSCHANGED: {
            WINDOWPOS pos;
            if (!far_read_as(std::uint32_t(lp), pos)) return 0;
            // Only what changed is told.
            HWND h = w->handle;
            if (!(pos.flags & SWP_NOMOVE)) send_move(w);
            if (!(pos.flags & SWP_NOSIZE) && (w = User::get().window(h))) send_size(w);
            return 0;
        }
        case WM_SETTEXT: {
            if (lp == 0) {
                set_window_text(w, "");
                return 1;
            }
            std::string text;
            if (!far_string(std::uint32_t(lp), text)) return 0;  // points to no string
            set_window_text(w, text);
            return 1;
        }
        case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
        case WM_GETTEXT: {
            if (wp == 0) return 0;
            std::size_t n = std::min<std::size_t>(w->text.size(), wp - 1u);
            std::string copy = w->text.substr(0, n);
            if (!far_write(std::uint32_t(lp), copy.c_str(), n + 1)) return 0;
            return LRESULT(n);
        }
        case WM_NCLBUTTONDOWN:
            switch (wp) {
                case HTCAPTION:
                    // An icon moves too; released where it was pressed, it shows its system menu.
                    if (!w->maximized()) send_message(w, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lp);
                    return 0;
                case HTSYSMENU:
                case HTMENU: send_message(w, WM_SYSCOMMAND, WPARAM(SC_MOUSEMENU + wp), lp); return 0;
                case HTREDUCE:
                case HTZOOM: track_caption_button(w, int(wp)); return 0;
                case HTVSCROLL: send_message(w, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lp); return 0;
                case HTHSCROLL: send_message(w, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lp); return 0;
                default:
                    if (wp >= HTLEFT && wp <= HTBOTTOMRIGHT)
                        send_message(w, WM_SYSCOMMAND, WPARAM(SC_SIZE + wp - HTLEFT + 1), lp);
                    return 0;
            }
        case WM_NCLBUTTONDBLCLK:
            if (wp == HTSYSMENU) return send_message(w, WM_SYSCOMMAND, SC_CLOSE, lp);
            if (wp == HTCAPTION)
                return send_message(w, WM_SYSCOMMAND, (w->maximized() || w->minimized()) ? SC_RESTORE : SC_MAXIMIZE, lp);
            return 0;
        case WM_SYSCOMMAND: return system_command(w, wp, lp);
        case WM_SYSKEYDOWN:
            if (wp == VK_F4 && (lp & (1 << 29))) {
                send_message(w->top_level(), WM_SYSCOMMAND, SC_CLOSE, 0);
                return 0;
            }
            return 0;
        case WM_SYSKEYUP:
            // Alt pressed and released alone, or F10, enters the menu bar.
            if ((wp == VK_MENU && User::get().alt_alone) || wp == VK_F10) {
                User::get().alt_alone = false;
                send_message(w->top_level(), WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_SYSCHAR:
            if (lp & (1 << 29)) {
                if (wp == VK_TAB || wp == VK_ESCAPE) return 0;
                send_message(w->top_level(), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wp));
            }
            return 0;
        case WM_CANCELMODE:
            if (User::get().capture == w) User::get().capture = nullptr;
            return 0;
        case WM_CTLCOLOR:
            // The window colours: black text on white, and the white brush to paint with; a
            // scroll bar's track takes the light grey of the scroll-bar colour.
            if (DeviceContext* dc = Gdi::get().dc(HDC(WORD(wp)))) {
                dc->text_color = RGB(0, 0, 0);
                dc->bk_color = RGB(255, 255, 255);
            }
            if (HIWORD(lp) == CTLCOLOR_SCROLLBAR) return LRESULT(Gdi::get().stock(LTGRAY_BRUSH).value);
            return LRESULT(Gdi::get().stock(WHITE_BRUSH).value);
        default: return 0;
    }
}

}  // namespace win16
