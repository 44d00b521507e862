// Static controls: text (aligned, wrapped or not, with or without '&' prefixes) in the colours
// the parent gives through WM_CTLCOLOR (grey when disabled); rectangles and frames in the system colours.
#include "static_control.h"

#include "icon.h"
#include "look.h"
#include "program_icons.h"

#include <cstdlib>

namespace win16 {

namespace {

UINT kind(const Window* w) { return UINT(w->style & 0x0F); }
bool is_text(UINT k) { return k <= SS_RIGHT || k == SS_SIMPLE || k == SS_LEFTNOWORDWRAP; }

// The colour of the rectangle and frame kinds, as Windows 3.1 takes them from the scheme.
Color shape_color(UINT k) {
    switch (k) {
        case SS_BLACKRECT:
        case SS_BLACKFRAME: return scheme::window_frame;
        case SS_GRAYRECT:
        case SS_GRAYFRAME: return scheme::desktop;
        default: return scheme::window;
    }
}

}  // namespace

// The text names an icon of the program's, by name or as "#N"; else "#32513" and its kin are the
// system's, and anything else shows the application icon. STM_SETICON's icon comes first.
const Icon* StaticControl::shown_icon(const Window* w) const {
    const Icon* icon = icon_ ? find_icon(icon_) : nullptr;
    if (!icon && w->text.size() > 1 && w->text[0] == '#') {
        const unsigned long id = std::strtoul(w->text.c_str() + 1, nullptr, 10);
        if (id > 0 && id < 0x10000) icon = load_program_icon(w->instance, MAKEINTRESOURCE(WORD(id)));
        if (!icon) icon = system_icon(id);
    } else if (!icon && !w->text.empty()) {
        icon = load_program_icon(w->instance, w->text.c_str());
    }
    return icon ? icon : system_icon(reinterpret_cast<std::uintptr_t>(IDI_APPLICATION));
}

void StaticControl::paint_static(Window* w) {
    PAINTSTRUCT ps;
    const HWND hwnd = w->handle;
    HDC hdc = begin_paint(w, ps);
    if (!(w = alive(hwnd))) return;
    const UINT k = kind(w);
    Colors colors{scheme::window_text, scheme::window};
    if (is_text(k) || k == SS_ICON) colors = control_colors(w, hdc, CTLCOLOR_STATIC);
    DeviceContext* dc = Gdi::get().dc(hdc);
    if ((w = alive(hwnd)) && dc) {
        Framebuffer& fb = Screen::get().framebuffer();
        const Region& clip = dc->clip;
        const bool no_prefix = (w->style & SS_NOPREFIX) != 0;
        // Disabled text is drawn grey, whatever colour the parent gave.
        const Color text = w->enabled ? colors.text : scheme::gray_text;
        switch (k) {
            case SS_ICON: {
                fb.fill(w->rect, colors.background, clip);
                if (const Icon* icon = shown_icon(w)) icon->draw(fb, w->rect.left, w->rect.top, clip);
                break;
            }
            case SS_BLACKRECT:
            case SS_GRAYRECT:
            case SS_WHITERECT: fb.fill(w->rect, shape_color(k), clip); break;
            case SS_BLACKFRAME:
            case SS_GRAYFRAME:
            case SS_WHITEFRAME: fb.frame(w->rect, shape_color(k), clip); break;
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP:
                look::paint_static_text(fb, clip, w->rect, w->text, look::Align::left, no_prefix, colors.background,
                                        text, false, text_font());
                break;
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT: {
                look::Align align = k == SS_CENTER ? look::Align::center : k == SS_RIGHT ? look::Align::right : look::Align::left;
                look::paint_static_text(fb, clip, w->rect, w->text, align, no_prefix, colors.background, text, true,
                                        text_font());
                break;
            }
            default: break;  // SS_USERITEM and unknown kinds show nothing
        }
    }
    if ((w = alive(hwnd))) end_paint(w, ps);
}

std::string_view StaticControl::message_name(UINT msg) const {
    switch (msg) {
        case STM_SETICON: return "STM_SETICON";
        case STM_GETICON: return "STM_GETICON";
        default: return {};
    }
}

LRESULT StaticControl::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    if (LRESULT r; font_message(w, msg, wp, lp, r)) return r;
    switch (msg) {
        case STM_SETICON: {
            // An icon control takes another icon and answers the one it had; other kinds ignore it.
            if ((w->style & 0x0F) != SS_ICON) return 0;
            const Icon* old = shown_icon(w);
            icon_ = HICON(WORD(wp));
            invalidate(w, nullptr, true);
            return old ? old->handle.value : 0;
        }
        case STM_GETICON: {
            // The icon the control shows: one given by STM_SETICON, else the one its text names.
            if ((w->style & 0x0F) != SS_ICON) return 0;
            const Icon* icon = shown_icon(w);
            return icon ? icon->handle.value : 0;
        }
        case WM_PAINT: paint_static(w); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to what lies under it
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_ENABLE: invalidate(w, nullptr, false); return 0;
        case WM_SETTEXT: {
            LRESULT r = default_window_proc(w, msg, wp, lp);
            if ((w = alive(hwnd))) invalidate(w, nullptr, true);
            return r;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace win16
