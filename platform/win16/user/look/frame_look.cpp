// How a window's frame looks: its layout from the style, and its painting.
#include "user/look/frame_look.h"

#include "user/look/drawing.h"

#include <algorithm>

namespace win16::look {

namespace {

Color caption_color(bool active) { return active ? scheme::active_caption : scheme::inactive_caption; }
Color caption_text_color(bool active) { return active ? scheme::caption_text : scheme::inactive_caption_text; }

bool has_border_line(const FrameStyle& s) { return s.caption || s.border || s.sizing_border || s.dialog_frame; }
// The band outside the border line: with it, the frame is as thick as GetSystemMetrics says
// (SM_CXFRAME, SM_CXDLGFRAME count the line), so a full-screen window's client area on VGA is
// 632 by 453 pixels, and programs that do the arithmetic get the session's numbers.
int outer_frame(const FrameStyle& s) {
    if (s.sizing_border) return metrics::cx_frame - metrics::cx_border;
    if (s.dialog_frame) return metrics::cx_dlg_frame - metrics::cx_border;
    return 0;
}


}  // namespace

void paint_desktop(Framebuffer& fb, const Region& clip, const Box& screen) { fb.fill(screen, scheme::desktop, clip); }

// ---- Frame layout ----

int frame_width(const FrameStyle& style) { return outer_frame(style) + (has_border_line(style) ? metrics::cx_border : 0); }

CaptionBoxes layout_caption(const Box& caption, bool system_menu, bool minimize_box, bool maximize_box) {
    CaptionBoxes b;
    int left = caption.left, right = caption.right;
    // Each box has a black line between it and the title bar: SM_CXSIZE plus that line.
    if (system_menu) {
        b.system_box = {left, caption.top, left + metrics::cx_size, caption.bottom};
        left += metrics::cx_size + 1;
    }
    if (maximize_box) {
        b.maximize_box = {right - metrics::cx_size, caption.top, right, caption.bottom};
        right -= metrics::cx_size + 1;
    }
    if (minimize_box) {
        b.minimize_box = {right - metrics::cx_size, caption.top, right, caption.bottom};
        right -= metrics::cx_size + 1;
    }
    b.title = sane({left, caption.top, right, caption.bottom});
    return b;
}

FrameLayout layout_frame(const Box& window, const FrameStyle& style) {
    FrameLayout l;
    l.window = window;
    const int f = frame_width(style);
    Box content = sane(window.inset(f, f));
    if (style.caption) {
        // SM_CYCAPTION counts the border line above the bar and the line under it.
        l.caption = sane({content.left, content.top, content.right, content.top + metrics::cy_caption - 2});
        CaptionBoxes cb = layout_caption(l.caption, style.system_menu, style.minimize_box, style.maximize_box);
        l.system_box = cb.system_box;
        l.minimize_box = cb.minimize_box;
        l.maximize_box = cb.maximize_box;
        l.title = cb.title;
        content.top = std::min(content.bottom, l.caption.bottom + 1);
    }
    if (style.menu_bar) {
        const int height = metrics::cy_menu * std::max(style.menu_lines, 1);
        l.menu_bar = sane({content.left, content.top, content.right, std::min(content.bottom, content.top + height)});
        content.top = std::min(content.bottom, l.menu_bar.bottom + 1);
    }
    // Scroll bars take the client area's right column and bottom row; where the window has a
    // border line, their outer lines lie on it.
    const int over = f > 0 || style.caption ? 1 : 0;
    const int below = style.caption || style.menu_bar ? 1 : over;
    if (style.vertical_scroll) {
        const int bottom = style.horizontal_scroll ? content.bottom - metrics::cy_hscroll + 1 : content.bottom + over;
        l.vertical_scroll = sane({content.right - metrics::cx_vscroll + over, content.top - below, content.right + over, bottom});
        content.right = std::max(content.left, l.vertical_scroll.left);
    }
    if (style.horizontal_scroll) {
        const int right = style.vertical_scroll ? l.vertical_scroll.left + 1 : content.right + over;
        l.horizontal_scroll = sane({content.left - over, content.bottom - metrics::cy_hscroll + over, right, content.bottom + over});
        content.bottom = std::max(content.top, l.horizontal_scroll.top);
    }
    if (style.vertical_scroll && style.horizontal_scroll)
        l.size_box = sane({l.vertical_scroll.left + 1, l.horizontal_scroll.top + 1, l.vertical_scroll.right - over,
                           l.horizontal_scroll.bottom - over});
    l.client = sane(content);
    return l;
}

Box client_box(const Box& window, const FrameStyle& style) { return layout_frame(window, style).client; }

Box window_box_for_client(const Box& client, const FrameStyle& style) {
    const int f = frame_width(style);
    Box w = client.inset(-f, -f);
    if (style.caption) w.top -= metrics::cy_caption - 1;
    if (style.menu_bar) w.top -= metrics::cy_menu * std::max(style.menu_lines, 1) + 1;
    return w;
}
FrameLook make_frame_look(const Box& window, const FrameStyle& style, bool active, std::string title,
                          const std::vector<std::string>& menu_texts) {
    const FrameLayout l = layout_frame(window, style);
    FrameLook look;
    look.window = window;
    look.style = style;
    look.active = active;
    look.title = std::move(title);
    look.caption = l.caption;
    look.menu_bar = l.menu_bar;
    const std::vector<Box> boxes = layout_menu_bar(l.menu_bar, menu_texts);
    for (std::size_t i = 0; i < menu_texts.size(); ++i) look.menu_items.push_back({menu_texts[i], boxes[i], false});
    return look;
}

// ---- Frame painting ----

namespace {

void paint_system_box(Framebuffer& fb, const Region& clip, const Box& b, bool pressed) {
    fb.fill(b, scheme::button_face, clip);
    // The bar (the space bar, Alt+Space opens this menu): white, outlined, with a shadow.
    const int cy = b.top + b.height() / 2;
    const Box bar{b.left + 2, cy - 2, b.left + 15, cy + 2};
    fb.fill(bar.offset(1, 1), scheme::button_shadow, clip);
    fb.fill(bar, vga::white, clip);
    fb.frame(bar, vga::black, clip);
    if (pressed) fb.invert(b, clip);
}

void paint_size_box(Framebuffer& fb, const Region& clip, const Box& b, bool up, bool down, bool pressed) {
    paint_bevel(fb, clip, b, pressed);
    const int shift = pressed ? 1 : 0;
    const int cx = b.left + (b.width() - 2) / 2 + shift;
    const int top = b.top + shift;
    if (up && down) {
        triangle(fb, clip, cx, top + 3, 4, true);
        triangle(fb, clip, cx, top + 9, 4, false);
    } else {
        triangle(fb, clip, cx, top + (b.height() - 4) / 2 - 1, 4, up);
    }
}

// The marks across the sizing border that show where dragging sizes two sides at once.
void paint_corner_marks(Framebuffer& fb, const Region& clip, const Box& w, int f) {
    const int k = f + metrics::cx_border + metrics::cx_size;  // in line with the caption boxes' edges
    if (w.width() <= 2 * k + 1 || w.height() <= 2 * k + 1) return;
    for (int x : {w.left + k, w.right - 1 - k}) {
        fb.vline(x, w.top, w.top + f, scheme::window_frame, clip);
        fb.vline(x, w.bottom - f, w.bottom, scheme::window_frame, clip);
    }
    for (int y : {w.top + k, w.bottom - 1 - k}) {
        fb.hline(w.left, w.left + f, y, scheme::window_frame, clip);
        fb.hline(w.right - f, w.right, y, scheme::window_frame, clip);
    }
}

}  // namespace

void paint_caption(Framebuffer& fb, const Region& clip, const FrameLook& look) {
    const Box& cap = look.caption;
    if (cap.empty()) return;
    const FrameStyle& s = look.style;
    const CaptionBoxes cb = layout_caption(cap, s.system_menu, s.minimize_box, s.maximize_box);
    fb.fill(cb.title, caption_color(look.active), clip);
    fb.hline(cap.left, cap.right, cap.bottom, scheme::window_frame, clip);
    if (!cb.system_box.empty()) {
        paint_system_box(fb, clip, cb.system_box, look.pressed == CaptionButton::system);
        fb.vline(cb.system_box.right, cap.top, cap.bottom, scheme::window_frame, clip);
    }
    if (!cb.minimize_box.empty()) {
        paint_size_box(fb, clip, cb.minimize_box, false, true, look.pressed == CaptionButton::minimize);
        fb.vline(cb.minimize_box.left - 1, cap.top, cap.bottom, scheme::window_frame, clip);
    }
    if (!cb.maximize_box.empty()) {
        paint_size_box(fb, clip, cb.maximize_box, true, look.maximized, look.pressed == CaptionButton::maximize);
        fb.vline(cb.maximize_box.left - 1, cap.top, cap.bottom, scheme::window_frame, clip);
    }
    // Centred; a title too long for the bar starts at its left and is cut at its right.
    const int tw = font().text_width(look.title);
    const int x = cb.title.left + std::max(0, (cb.title.width() - tw) / 2);
    const int y = cap.top + (cap.height() - font().height()) / 2;
    font().draw_text(fb, x, y, look.title, caption_text_color(look.active), std::nullopt, clip_to(clip, cb.title));
}

void paint_menu_bar(Framebuffer& fb, const Region& clip, const FrameLook& look) {
    paint_menu_bar(fb, clip, look.menu_bar, look.menu_items, look.highlighted_item);
}

void paint_window_frame(Framebuffer& fb, const Region& clip, const FrameLook& look) {
    const Box& w = look.window;
    const FrameStyle& s = look.style;
    const int f = outer_frame(s);
    if (f > 0) {
        fb.frame(w, scheme::window_frame, clip);
        // A dialog's frame takes the caption's colour; a sizing border has its own.
        const Color band = s.sizing_border ? (look.active ? scheme::active_border : scheme::inactive_border)
                                           : caption_color(look.active);
        fb.frame(w.inset(1, 1), band, clip, f - 1);
        if (s.sizing_border) paint_corner_marks(fb, clip, w, f);
    }
    if (has_border_line(s)) fb.frame(w.inset(f, f), scheme::window_frame, clip);
    paint_caption(fb, clip, look);
    paint_menu_bar(fb, clip, look.menu_bar, look.menu_items, look.highlighted_item);
}

}  // namespace win16::look
