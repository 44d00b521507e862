// The non-client area: which parts a window's style gives its frame, where they lie, and what
// part of a window a screen point hits (WM_NCHITTEST).
#include "menu.h"
#include "metrics.h"
#include "screen.h"
#include "user.h"

namespace win16 {

// The flags build on each other, so their order matters: dialog_frame needs caption and
// sizing_border settled, and border is the fallback when none of those three is set.
look::FrameStyle frame_style(const Window* w) {
    look::FrameStyle s;
    DWORD st = w->style;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so both must be present; a plain
    // non-zero test would give a caption to a window that has only WS_BORDER.
    s.caption = (st & WS_CAPTION) == WS_CAPTION;
    s.sizing_border = (st & WS_THICKFRAME) != 0;
    // Controls use the low style bits for themselves; only a pop-up or top-level has a modal frame.
    bool modal_frame = !w->is_child() && (st & DS_MODALFRAME);
    // A sizing border wins over a dialog frame. WS_DLGFRAME counts only without a caption, being
    // one of the caption's own bits; DS_MODALFRAME can give a captioned window a dialog frame.
    s.dialog_frame = !s.sizing_border && (modal_frame || ((st & WS_DLGFRAME) && !s.caption));
    s.border = !s.caption && !s.sizing_border && !s.dialog_frame && (st & WS_BORDER);
    s.system_menu = s.caption && (st & WS_SYSMENU);
    // On a child these two bits mean WS_GROUP and WS_TABSTOP, so a control in a dialog's tab order
    // must not grow boxes from them.
    s.minimize_box = s.caption && (st & WS_MINIMIZEBOX) && !w->is_child();
    s.maximize_box = s.caption && (st & WS_MAXIMIZEBOX) && !w->is_child();
    s.menu_bar = w->menu != nullptr && !w->is_child();
    return s;
}

look::FrameLayout frame_layout(const Window* w, const Box& rect) { return look::layout_frame(rect, frame_style(w)); }

// Takes screen coordinates, as w->rect does. The first match wins, so the boxes are asked before
// the caption, and a point in both counts as the box. A minimized window is all caption and never
// reaches the layout.
int hit_test(const Window* w, int x, int y) {
    if (!w->rect.contains(x, y)) return HTNOWHERE;
    if (w->minimized()) return HTCAPTION;
    look::FrameStyle style = frame_style(w);
    look::FrameLayout f = look::layout_frame(w->rect, style);
    if (f.client.contains(x, y)) return HTCLIENT;
    if (f.system_box.contains(x, y)) return HTSYSMENU;
    if (f.minimize_box.contains(x, y)) return HTREDUCE;
    if (f.maximize_box.contains(x, y)) return HTZOOM;
    if (f.caption.contains(x, y)) return HTCAPTION;
    if (f.menu_bar.contains(x, y)) return HTMENU;
    if (style.sizing_border && !w->maximized()) {
        const Box& r = w->rect;
        int frame = metrics::cx_frame;
        // The corner zones run further along the edges than the frame is thick. Were frame 4 and
        // cx_size 18, corner would be 22: in a large window at (100, 100), the point (110, 101)
        // gives HTTOPLEFT and (130, 101) gives HTTOP.
        int corner = metrics::cx_size + frame;
        bool left = x < r.left + frame, right = x >= r.right - frame;
        bool top = y < r.top + frame, bottom = y >= r.bottom - frame;
        bool near_left = x < r.left + corner, near_right = x >= r.right - corner;
        bool near_top = y < r.top + corner, near_bottom = y >= r.bottom - corner;
        if (top || bottom) {
            if (near_left) return top ? HTTOPLEFT : HTBOTTOMLEFT;
            if (near_right) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
            return top ? HTTOP : HTBOTTOM;
        }
        // Only points outside the top and bottom strips get here, so this adds the vertical arm of
        // each corner: with the same numbers, (101, 110) is HTTOPLEFT too.
        if (left || right) {
            if (near_top) return left ? HTTOPLEFT : HTTOPRIGHT;
            if (near_bottom) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
            return left ? HTLEFT : HTRIGHT;
        }
    }
    // What remains cannot be sized by dragging, such as a dialog frame, a thin border or the frame
    // of a maximized window.
    return HTBORDER;
}

int system_metric(int index) {
    Screen& s = Screen::get();
    switch (index) {
        case SM_CXSCREEN: return s.width();
        case SM_CYSCREEN: return s.height();
        case SM_CXVSCROLL: return metrics::cx_vscroll;
        case SM_CYHSCROLL: return metrics::cy_hscroll;
        case SM_CYCAPTION: return metrics::cy_caption;
        case SM_CXBORDER: return metrics::cx_border;
        case SM_CYBORDER: return metrics::cy_border;
        case SM_CXDLGFRAME: return metrics::cx_dlg_frame;
        case SM_CYDLGFRAME: return metrics::cy_dlg_frame;
        case SM_CYVTHUMB: return metrics::cy_vthumb;
        case SM_CXHTHUMB: return metrics::cx_hthumb;
        case SM_CXICON: return metrics::cx_icon;
        case SM_CYICON: return metrics::cy_icon;
        case SM_CXCURSOR: return metrics::cx_cursor;
        case SM_CYCURSOR: return metrics::cy_cursor;
        case SM_CYMENU: return metrics::cy_menu;
        case SM_CXFULLSCREEN: return s.width();
        // The height left under a caption: a 480-line screen with a caption of 20 and a border of
        // 1 would give 461.
        case SM_CYFULLSCREEN: return s.height() - metrics::cy_caption + metrics::cy_border;
        case SM_MOUSEPRESENT: return 1;
        case SM_CYVSCROLL: return metrics::cy_vscroll;
        case SM_CXHSCROLL: return metrics::cx_hscroll;
        case SM_CXMIN: return metrics::cx_min;
        case SM_CYMIN: return metrics::cy_min;
        case SM_CXSIZE: return metrics::cx_size;
        case SM_CYSIZE: return metrics::cy_size;
        case SM_CXFRAME: return metrics::cx_frame;
        case SM_CYFRAME: return metrics::cy_frame;
        case SM_CXMINTRACK: return metrics::cx_min;
        case SM_CYMINTRACK: return metrics::cy_min;
        case SM_CXDOUBLECLK: return metrics::cx_double_click;
        case SM_CYDOUBLECLK: return metrics::cy_double_click;
        case SM_CXICONSPACING: return metrics::cx_icon_spacing;
        case SM_CYICONSPACING: return metrics::cy_icon_spacing;
        default: return 0;
    }
}

}  // namespace win16
