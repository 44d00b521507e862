// How a list box paints: its items' text (at tab stops with LBS_USETABSTOPS), the selection in
// the highlight colours and the focus rectangle at the caret, or WM_DRAWITEM to its parent for
// each item it shows when it is owner-drawn.
#include "listbox.h"

#include "device_context.h"
#include "look/drawing.h"
#include "screen.h"
#include "far_send.h"
#include "user.h"

namespace win16 {

namespace {

Box offset(const Box& b, int dx, int dy) { return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

}  // namespace

// What painting one item needs: where the client area is on the screen and what may be drawn.
struct ItemPainter {
    Framebuffer& fb;
    Region clip;
    int origin_x, origin_y;
    HDC hdc;
    bool focused, enabled;
    Color text;
};

void ListBox::redraw() {
    Window* w = window();
    if (w && redraw_) invalidate(w, nullptr, false);
}

// The first tab stop past `x` (pixels from the item's left), or a character's width on when
// the stops run out.
int ListBox::tab_x(int x, int left) const {
    for (int stop : tab_stops_)
        if (left + stop > x) return left + stop;
    return x + text_font().average_width();
}

void ListBox::paint_item(ItemPainter& p, int index) {
    const ListModel::Item* it = model_.item(index);
    if (!it) return;
    Box box = item_box(index);
    bool selected = model_.is_selected(index) > 0;
    bool caret = p.focused && index == model_.caret() &&
                 (model_.options().selection != ListModel::Selection::single || model_.current() >= 0);
    if (owner_draw()) {
        Window* w = window();
        if (!w || !w->parent) return;
        UINT state = (selected ? ODS_SELECTED : 0) | (caret ? ODS_FOCUS : 0) | (p.enabled ? 0 : ODS_DISABLED);
        RECT r{std::int16_t(box.left), std::int16_t(box.top), std::int16_t(box.right), std::int16_t(box.bottom)};
        DRAWITEMSTRUCT d{ODT_LISTBOX, w->id, UINT(index), ODA_DRAWENTIRE, state, hwnd_, p.hdc, r, it->data};
        send_record(w->parent, WM_DRAWITEM, w->id, d);
        return;
    }
    Box screen = offset(box, p.origin_x, p.origin_y);
    Color text = !p.enabled ? scheme::gray_text : selected ? scheme::highlight_text : p.text;
    if (selected) p.fb.fill(screen, scheme::highlight, p.clip);
    Region inside = look::clip_to(p.clip, screen);
    int x = screen.left + 2, y = screen.top + (screen.height() - text_font().height()) / 2;
    std::string_view rest = it->text;
    bool tabs = (style_ & LBS_USETABSTOPS) != 0;
    while (true) {
        std::size_t tab = tabs ? rest.find('\t') : std::string_view::npos;
        x = text_font().draw_text(p.fb, x, y, rest.substr(0, tab), text, std::nullopt, inside);
        if (tab == std::string_view::npos) break;
        x = tab_x(x, screen.left + 2);
        rest.remove_prefix(tab + 1);
    }
    if (caret) p.fb.focus_rect(screen, p.clip);
}

void ListBox::paint() {
    Window* w = window();
    if (!w) return;
    PAINTSTRUCT ps;
    HDC hdc = begin_paint(w, ps);
    if (!(w = window())) return;
    // The parent colours the list (CTLCOLOR_LISTBOX): its brush for the background, the DC's
    // text colour for the items' text.
    Colors colors{scheme::window_text, scheme::window};
    if (redraw_) {
        colors = control_colors(w, hdc, CTLCOLOR_LISTBOX);
        if (!(w = window())) return;
    }
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (dc && redraw_) {
        ItemPainter p{Screen::get().framebuffer(), dc->clip, w->client.left, w->client.top, hdc,
                      User::get().focus == w, w->enabled, colors.text};
        Box c = client();
        p.fb.fill(offset(c, p.origin_x, p.origin_y), colors.background, p.clip);
        for (int i = model_.top(); i < model_.count(); ++i) {
            Box b = item_box(i);
            if (b.top >= c.bottom || b.left >= c.right) break;
            paint_item(p, i);
            if (!(w = window())) return;  // destroyed while its parent drew an item
        }
    }
    end_paint(w, ps);
}

}  // namespace win16
