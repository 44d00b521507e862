// Push buttons: pressed with the mouse (tracked while it is down) or with Space.
#include "button.h"

#include "look.h"

namespace win16 {

LRESULT Button::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    switch (msg) {
        case WM_PAINT: {
            Window* focus = User::get().focus;
            bool focus_on_button = focus && focus->parent == w->parent && control_of<Button>(focus);
            bool is_default = focus_on_button ? focus == w : (w->style & BS_DEFPUSHBUTTON) != 0;
            paint(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_push_button(fb, clip, w->rect, w->text, is_default, has_focus(w), pressed_);
            });
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN:
            pressed_ = tracking_ = true;
            User::get().capture = w;
            set_focus(w);
            if (!(w = alive(hwnd))) return 0;  // destroyed in the focus change
            invalidate(w, nullptr, false);
            update_window(w);
            return 0;
        case WM_MOUSEMOVE:
            if (tracking_) {
                bool inside = client_rect_of(w).contains(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)));
                if (inside != pressed_) {
                    pressed_ = inside;
                    invalidate(w, nullptr, false);
                }
            }
            return 0;
        case WM_LBUTTONUP: {
            if (!tracking_) return 0;
            bool clicked = pressed_;
            pressed_ = tracking_ = false;
            if (User::get().capture == w) User::get().capture = nullptr;
            invalidate(w, nullptr, false);
            update_window(w);
            if (clicked && (w = alive(hwnd))) notify(w, BN_CLICKED);
            return 0;
        }
        case WM_KEYUP:
            if (wp == VK_SPACE) notify(w, BN_CLICKED);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The default button's mark follows the focus among push buttons.
            if (w->parent)
                for (Window* c : w->parent->children)
                    if (control_of<Button>(c)) invalidate(c, nullptr, false);
            return 0;
        case WM_GETDLGCODE: return 0;
        default: return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace win16
