// Static text, left-aligned or centred.
#include "static_control.h"

#include "look.h"

namespace win16 {

LRESULT StaticControl::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        look::Align align = (w->style & SS_CENTER) ? look::Align::center : look::Align::left;
        paint(w, [&](Framebuffer& fb, const Region& clip) {
            look::paint_static_text(fb, clip, w->rect, w->text, align, (w->style & SS_NOPREFIX) != 0);
        });
        return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return default_window_proc(w, msg, wp, lp);
}

}  // namespace win16
