// A single-line edit field: typing, Backspace and Delete, the caret keys, a length limit.
#include "edit.h"

#include "look.h"

#include <algorithm>
#include <string>

namespace win16 {

void Edit::replace_selection(Window* w, std::string_view with) {
    int a = std::min(sel_start_, sel_end_), b = std::max(sel_start_, sel_end_);
    std::string text = w->text.substr(0, std::size_t(a)) + std::string(with) + w->text.substr(std::size_t(b));
    if (text.size() > limit_) return;  // a full field takes no more, as Windows beeps
    w->text = std::move(text);
    sel_start_ = sel_end_ = a + int(with.size());
    invalidate(w, nullptr, true);
    notify(w, EN_CHANGE);
}

void Edit::set_text(Window* w, std::string_view text, bool select_all) {
    w->text = std::string(text.substr(0, limit_));
    sel_start_ = select_all ? 0 : int(w->text.size());
    sel_end_ = int(w->text.size());
    invalidate(w, nullptr, true);
}

LRESULT Edit::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    int len = int(w->text.size());
    sel_start_ = std::clamp(sel_start_, 0, len);
    sel_end_ = std::clamp(sel_end_, 0, len);
    switch (msg) {
        case WM_PAINT:
            paint(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_edit_field(fb, clip, w->rect, w->text, std::min(sel_start_, sel_end_),
                                       std::max(sel_start_, sel_end_), has_focus(w));
            });
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
            set_focus(w);
            if (!(w = alive(hwnd))) return 0;  // destroyed in the focus change
            sel_start_ = sel_end_ = len;
            invalidate(w, nullptr, false);
            return 0;
        case WM_CHAR: {
            unsigned char c = static_cast<unsigned char>(wp);
            if (c == '\b') {
                if (sel_start_ == sel_end_ && sel_start_ > 0) --sel_start_;
                replace_selection(w, "");
            } else if (c >= 0x20) {
                char ch = char(c);
                replace_selection(w, std::string_view(&ch, 1));
            }
            return 0;
        }
        case WM_KEYDOWN: {
            int caret = sel_end_;
            switch (wp) {
                case VK_LEFT: caret = std::max(0, std::min(sel_start_, sel_end_) - (sel_start_ == sel_end_)); break;
                case VK_RIGHT: caret = std::min(len, std::max(sel_start_, sel_end_) + (sel_start_ == sel_end_)); break;
                case VK_HOME: caret = 0; break;
                case VK_END: caret = len; break;
                case VK_DELETE:
                    if (sel_start_ == sel_end_ && sel_end_ < len) ++sel_end_;
                    replace_selection(w, "");
                    return 0;
                default: return 0;
            }
            sel_start_ = sel_end_ = caret;
            invalidate(w, nullptr, false);
            return 0;
        }
        case WM_SETTEXT: {
            LRESULT r = default_window_proc(w, msg, wp, lp);
            if (!(w = alive(hwnd))) return r;
            sel_start_ = sel_end_ = 0;
            invalidate(w, nullptr, true);
            return r;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

void edit_set_text(Window* edit, std::string_view text, bool select_all) {
    if (Edit* e = control_of<Edit>(edit)) e->set_text(edit, text, select_all);
}

}  // namespace win16
