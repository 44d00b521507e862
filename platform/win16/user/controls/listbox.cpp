// A list box: items selected with the mouse or the keys, kept in view.
#include "listbox.h"

#include "look.h"

#include <algorithm>

namespace win16 {

void ListBox::select(Window* w, int index, bool notify_parent) {
    int n = int(items_.size());
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    int visible = look::list_box_visible_items(w->rect);
    if (index < top_) top_ = index;
    if (visible > 0 && index >= top_ + visible) top_ = index - visible + 1;
    if (index == selected_) return;
    selected_ = index;
    invalidate(w, nullptr, false);
    if (notify_parent) notify(w, LBN_SELCHANGE);
}

void ListBox::set_items(Window* w, std::vector<std::string> items, int selected) {
    items_ = std::move(items);
    top_ = 0;
    selected_ = -1;
    if (selected >= 0 && selected < int(items_.size())) select(w, selected, false);
    invalidate(w, nullptr, true);
}

std::string ListBox::text(int index) const {
    if (index < 0 || index >= int(items_.size())) return {};
    return items_[std::size_t(index)];
}

LRESULT ListBox::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    switch (msg) {
        case WM_PAINT:
            paint(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_list_box(fb, clip, w->rect, items_, top_, selected_, has_focus(w));
            });
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            set_focus(w);
            if (!(w = alive(hwnd))) return 0;  // destroyed in the focus change
            int i = look::list_box_item_at(w->rect, top_, int(items_.size()), w->client.left + std::int16_t(LOWORD(lp)),
                                           w->client.top + std::int16_t(HIWORD(lp)));
            if (i >= 0) select(w, i, true);
            if (i >= 0 && msg == WM_LBUTTONDBLCLK && (w = alive(hwnd))) notify(w, LBN_DBLCLK);
            return 0;
        }
        case WM_KEYDOWN: {
            int page = std::max(1, look::list_box_visible_items(w->rect) - 1);
            int at = selected_ < 0 ? -1 : selected_;
            switch (wp) {
                case VK_DOWN: select(w, at + 1, true); break;
                case VK_UP: select(w, std::max(0, at - 1), true); break;
                case VK_HOME: select(w, 0, true); break;
                case VK_END: select(w, int(items_.size()) - 1, true); break;
                case VK_NEXT: select(w, at + page, true); break;
                case VK_PRIOR: select(w, std::max(0, at - page), true); break;
                default: break;
            }
            return 0;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

void list_set_items(Window* list, std::vector<std::string> items, int selected) {
    if (ListBox* l = control_of<ListBox>(list)) l->set_items(list, std::move(items), selected);
}

int list_selected(const Window* list) {
    const ListBox* l = control_of<ListBox>(list);
    return l ? l->selected() : -1;
}

std::string list_text(const Window* list, int index) {
    const ListBox* l = control_of<ListBox>(list);
    return l ? l->text(index) : std::string{};
}

}  // namespace win16
