// The non-client area: which parts a window's style gives its frame, where they lie, and what
// part of a window a screen point hits (WM_NCHITTEST).
#include "frame.h"

#include "menu.h"
#include "menu_pictures.h"
#include "metrics.h"
#include "user.h"

namespace win16 {

// Turns a window's style bits and a rectangle into the parts of its frame and their boxes, then
// answers hit tests, menu bar lookups and the painter from that one layout. The Frame constructor
// computes style and layout once, while the menu, text and minimized or maximized state are read
// from the Window at each call. A Frame must therefore not outlive its window, and a new one is
// needed after the style, rectangle or menu changes.
look::FrameStyle frame_style(const Window* w) {
    look::FrameStyle s;
    DWORD st = w->style;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain non-zero
    // test would give a caption to any bordered window.
    s.caption = (st & WS_CAPTION) == WS_CAPTION;
    s.sizing_border = (st & WS_THICKFRAME) != 0;
    // Controls use the low style bits for themselves; only a pop-up or top-level has a modal frame.
    bool modal_frame = !w->is_child() && (st & DS_MODALFRAME);
    // The edge kinds exclude one another, the sizing border first, then the dialog frame, then the
    // thin border. Beside a caption, only a modal frame can set dialog_frame, because WS_DLGFRAME
    // is then part of the caption's own bits.
    s.dialog_frame = !s.sizing_border && (modal_frame || ((st & WS_DLGFRAME) && !s.caption));
    s.border = !s.caption && !s.sizing_border && !s.dialog_frame && (st & WS_BORDER);
    s.system_menu = s.caption && (st & WS_SYSMENU);
    // On a child these two bits are WS_GROUP and WS_TABSTOP, which say nothing about caption
    // boxes.
    s.minimize_box = s.caption && (st & WS_MINIMIZEBOX) && !w->is_child();
    s.maximize_box = s.caption && (st & WS_MAXIMIZEBOX) && !w->is_child();
    s.menu_bar = w->menu != nullptr && !w->is_child();
    s.vertical_scroll = (st & WS_VSCROLL) != 0;
    s.horizontal_scroll = (st & WS_HSCROLL) != 0;
    return s;
}

Frame::Frame(const Window* w) : Frame(w, w->rect) {}

std::vector<look::MenuBarEntry> menu_bar_entries(const Window* w) {
    std::vector<look::MenuBarEntry> entries;
    if (!w->menu) return entries;
    // One entry is added per menu item, in order, so an index into the entries is also an index
    // into the menu's items.
    for (const MenuItem& i : w->menu->items) {
        look::MenuBarEntry e;
        e.text = i.text;
        // A bitmap whose size cannot be found counts as 0 wide.
        if (i.flags & MF_BITMAP) e.picture_width = bitmap_size(i.bitmap).value_or(std::pair{0, 0}).first;
        e.line_break = i.flags & (MF_MENUBREAK | MF_MENUBARBREAK);
        e.help = i.flags & MF_HELP;
        entries.push_back(std::move(e));
    }
    return entries;
}

// menu_lines has to be set before layout_frame runs, since the layout gets the style and nothing
// else about the menu. Items wrap within the width inside both side frames: a window 300 wide with
// a frame_width of 4 leaves them 292.
Frame::Frame(const Window* w, const Box& rect) : window_(w), rect_(rect), style_(frame_style(w)) {
    // A bar whose items do not fit on one line takes as many as they need.
    if (style_.menu_bar) style_.menu_lines = look::menu_bar_lines(rect.width() - 2 * look::frame_width(style_), menu_bar_entries(w));
    // An icon has no frame: the whole of it is the client area, where its picture is painted.
    if (w->minimized()) layout_ = look::FrameLayout{.window = rect, .client = rect};
    else layout_ = look::layout_frame(rect, style_);
}

std::vector<Box> Frame::menu_bar_items() const {
    if (!style_.menu_bar || window_->minimized()) return {};
    return look::layout_menu_bar(layout_.menu_bar, menu_bar_entries(window_));
}

int Frame::menu_bar_item_at(int x, int y) const {
    const std::vector<Box> boxes = menu_bar_items();
    // The position returned is the item's index in the menu, and the first box containing the
    // point wins.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].contains(x, y)) return int(i);
    return -1;
}

std::optional<Box> Frame::system_menu_box() const {
    if (window_->minimized()) return rect_;
    if (layout_.system_box.empty()) return std::nullopt;
    return layout_.system_box;
}

int Frame::hit_test(int x, int y) const {
    if (!rect_.contains(x, y)) return HTNOWHERE;
    // An icon answers as a caption throughout, which is what lets the mouse drag it; its client
    // box covers the same area, so this test has to come before HTCLIENT.
    if (window_->minimized()) return HTCAPTION;
    const look::FrameLayout& f = layout_;
    if (f.client.contains(x, y)) return HTCLIENT;
    if (f.vertical_scroll.contains(x, y)) return HTVSCROLL;
    if (f.horizontal_scroll.contains(x, y)) return HTHSCROLL;
    if (f.system_box.contains(x, y)) return HTSYSMENU;
    if (f.minimize_box.contains(x, y)) return HTREDUCE;
    if (f.maximize_box.contains(x, y)) return HTZOOM;
    if (f.caption.contains(x, y)) return HTCAPTION;
    if (f.menu_bar.contains(x, y)) return HTMENU;
    // Inner parts have been ruled out by now, so the point lies on the frame itself. A maximized
    // window gives no sizing codes, and its edge falls through to HTBORDER.
    if (style_.sizing_border && !window_->maximized()) {
        const Box& r = rect_;
        int frame = metrics::cx_frame;
        // Corners reach further along the edge than the frame is thick. Were cx_frame 4 and
        // cx_size 18, a point on the top edge 10 from the left would be within 22 of the corner
        // and give HTTOPLEFT.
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
        // The side edges repeat the corner test vertically, so each corner is an L-shaped zone
        // with an arm along both of its edges.
        if (left || right) {
            if (near_top) return left ? HTTOPLEFT : HTTOPRIGHT;
            if (near_bottom) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
            return left ? HTLEFT : HTRIGHT;
        }
    }
    // What remains is a thin border, a dialog frame, a maximized window's edge or a gap between
    // parts.
    return HTBORDER;
}

look::FrameLook Frame::look(bool active) const {
    std::vector<std::string> texts;
    if (style_.menu_bar) texts = menu_bar_texts(window_->menu);
    look::FrameLook frame = look::make_frame_look(rect_, style_, active, window_->text, texts);
    const std::vector<Box> boxes = menu_bar_items();
    // Both lists bound the loop. An icon or a window without a menu bar has no boxes, so the menu
    // is not dereferenced for them.
    for (std::size_t i = 0; i < frame.menu_items.size() && i < boxes.size(); ++i) {
        frame.menu_items[i].box = boxes[i];
        const MenuItem& item = window_->menu->items[i];
        if (item.flags & MF_BITMAP) frame.menu_items[i].picture = menu_picture(item.bitmap);
    }
    frame.maximized = window_->maximized();
    frame.highlighted_item = menu_bar_highlight(window_);
    frame.pressed = pressed_caption_button(window_);
    return frame;
}

}  // namespace win16
