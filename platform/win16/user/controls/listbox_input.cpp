// The LISTBOX class's window messages: its layout in rows or columns, scrolling, the keyboard
// (with WM_VKEYTOITEM and WM_CHARTOITEM for LBS_WANTKEYBOARDINPUT), the mouse and the focus.
#include "listbox.h"

#include "look/drawing.h"
#include "far_send.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

// What a list box asks of the dialog manager: the arrow keys and the characters.
constexpr LRESULT kWantArrowsAndChars = 0x0001 | 0x0080;

// Division that rounds down for negative a too, where C++ rounds towards zero; b must be positive.
// With b = 5, -2 gives -1 and -5 gives -1, while -6 gives -2. item_box needs this for items in
// columns left of the top one.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

Box ListBox::client() const {
    Window* w = window();
    return w ? client_rect_of(w) : Box{};
}

int ListBox::height_of(int index) const {
    const ListModel::Item* it = model_.item(index);
    // An item that has no height of its own yet, or an index outside the model, falls back to the
    // list's height, so the result can be used in sums.
    return variable() && it && it->height > 0 ? it->height : item_height_;
}

// At least one row even in a window lower than an item, since callers divide by this number.
int ListBox::rows() const { return std::max(1, client().height() / item_height_); }

Box ListBox::item_box(int index) const {
    Box c = client();
    int top = model_.top();
    if (multicolumn()) {
        // With 5 rows and top at 5, item 3 is at -2: column -1 and row 3, so it lies one column
        // left of the view.
        int col = floor_div(index - top, rows());
        int row = index - top - col * rows();
        int x = col * column_width_;
        return {x, row * item_height_, x + column_width_, (row + 1) * item_height_};
    }
    int y = 0;
    if (variable()) {
        // At most one of the two loops runs: the first adds the heights between top and an item
        // below it, the second subtracts those of the items from index up to top.
        for (int i = top; i < index; ++i) y += height_of(i);
        for (int i = index; i < top; ++i) y -= height_of(i);
    } else {
        y = (index - top) * item_height_;
    }
    // The box is as wide as the scrollable extent and shifted left by the scroll offset, so its
    // right edge may lie beyond the client area.
    int width = std::max(c.width(), horizontal_extent_);
    return {-x_offset_, y, width - x_offset_, y + height_of(index)};
}

int ListBox::item_at(int x, int y) const {
    Box c = client();
    if (!c.contains(x, y)) return -1;
    int top = model_.top(), index;
    if (multicolumn()) {
        int row = y / item_height_;
        // Below the last whole row there is a strip that belongs to no item; without this test a
        // click there would hit the next column.
        if (row >= rows()) return -1;
        index = top + (x / column_width_) * rows() + row;
    } else if (variable()) {
        index = top;
        // Moves down until an item's bottom edge is past y. With heights 20 and 30, y = 20 is
        // already in the second item. Below the last item the index ends at count, which the
        // validity test turns into -1.
        for (int bottom = height_of(index); bottom <= y && index < model_.count(); bottom += height_of(++index)) {
        }
    } else {
        index = top + y / item_height_;
    }
    return model_.valid(index) ? index : -1;
}

// Recomputes the page size and limits the horizontal offset. It has to run after a change of the
// client size, item heights, column width or horizontal extent, because scrolling and the keyboard
// use the stored page.
void ListBox::relayout() {
    Box c = client();
    int page;
    if (multicolumn()) {
        page = rows() * std::max(1, c.width() / column_width_);
    } else if (variable()) {
        page = 0;
        // Counts the items from the top that fit whole: heights 20, 30 and 40 in a client height
        // of 60 give a page of 2. The result depends on the current top item.
        for (int i = model_.top(), y = 0; i < model_.count() && (y += height_of(i)) <= c.height(); ++i) ++page;
    } else {
        page = c.height() / item_height_;
    }
    model_.set_page(std::max(1, page));
    x_offset_ = std::clamp(x_offset_, 0, std::max(0, horizontal_extent_ - c.width()));
}

void ListBox::scroll_to(int top) {
    int before = model_.top();
    if (model_.valid(top)) model_.set_top(top);
    // The model's top is read again rather than assumed, so a request that changes nothing causes
    // no repaint.
    if (model_.top() != before) redraw();
}

void ListBox::on_scroll(WORD code, int pos, bool vertical) {
    int top = model_.top(), page = model_.page();
    int line = 1;
    // One horizontal step in a multicolumn list is a whole column of items.
    if (!vertical && multicolumn()) line = rows();
    if (!vertical && !multicolumn()) {
        int step = text_font().average_width(), width = client().width();
        int x = x_offset_;
        switch (code) {
            case SB_LINEUP: x -= step; break;
            case SB_LINEDOWN: x += step; break;
            case SB_PAGEUP: x -= width; break;
            case SB_PAGEDOWN: x += width; break;
            case SB_THUMBPOSITION:
            case SB_THUMBTRACK: x = pos; break;
            case SB_TOP: x = 0; break;
            case SB_BOTTOM: x = horizontal_extent_; break;
            default: return;
        }
        // The offset stops where the right end of the extent meets the window's edge: extent 300
        // in a width of 200 allows at most 100. SB_BOTTOM relies on this limit, as it asks for the
        // full extent.
        x_offset_ = std::clamp(x, 0, std::max(0, horizontal_extent_ - width));
        redraw();
        return;
    }
    switch (code) {
        case SB_LINEUP: top -= line; break;
        case SB_LINEDOWN: top += line; break;
        // A page in a plain list leaves one item of the old view visible; in columns the full page
        // is used, which is a whole number of columns. The step is never less than one line.
        case SB_PAGEUP: top -= std::max(line, page - (multicolumn() ? 0 : 1)); break;
        case SB_PAGEDOWN: top += std::max(line, page - (multicolumn() ? 0 : 1)); break;
        case SB_THUMBPOSITION:
        // In a multicolumn list the thumb position counts columns, so it is multiplied by the rows
        // to get an item.
        case SB_THUMBTRACK: top = multicolumn() ? pos * rows() : pos; break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = model_.count() - 1; break;
        default: return;
    }
    top = std::clamp(top, 0, std::max(0, model_.count() - 1));
    // Rounds down to the first item of a column, as LB_SETTOPINDEX does; otherwise the columns
    // would start at shifting items.
    scroll_to(multicolumn() ? top - top % rows() : top);
}

void ListBox::caret_moved(bool changed) {
    redraw();
    if (changed && (style_ & LBS_NOTIFY)) notify(LBN_SELCHANGE);
}

void ListBox::key_down(WPARAM key) {
    int caret = model_.caret();
    // A single-selection list moves from its selected item, not from the caret; with nothing
    // selected this is -1, and Down then goes to item 0.
    if (model_.options().selection == ListModel::Selection::single) caret = model_.current();
    int target = caret;
    if (style_ & LBS_WANTKEYBOARDINPUT) {
        Window* w = window();
        if (!w || !w->parent) return;
        // The parent's reply decides: -2 means it dealt with the key, an index of 0 or more is the
        // item to go to, and -1 goes on to the usual handling below.
        LRESULT r = std::int16_t(send_message(w->parent, WM_VKEYTOITEM, key, MAKELPARAM(hwnd_.value, WORD(model_.caret()))));
        // The parent may have destroyed the window while handling the message, so this is checked
        // before the list is touched.
        if (r == -2 || !window()) return;
        if (r >= 0) {
            caret_moved(model_.move_caret(int(r), false, false));
            return;
        }
    }
    int page = std::max(1, model_.page() - (multicolumn() ? 0 : 1));
    int across = multicolumn() ? rows() : 1;
    switch (key) {
        case VK_UP: target = caret < 0 ? 0 : caret - 1; break;
        case VK_DOWN: target = caret + 1; break;
        case VK_LEFT: target = caret < 0 ? 0 : caret - across; break;
        case VK_RIGHT: target = caret + across; break;
        case VK_PRIOR: target = caret < 0 ? 0 : caret - page; break;
        case VK_NEXT: target = caret + page; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = model_.count() - 1; break;
        case VK_SPACE:
            if (model_.options().selection == ListModel::Selection::single) return;
            // Without Ctrl, Space in an extended list acts like a plain click on the caret item;
            // with Ctrl, or in a multiple-selection list, it toggles that item.
            if (model_.options().selection == ListModel::Selection::extended && !User::get().control)
                caret_moved(model_.click(model_.caret(), false, false));
            else
                caret_moved(model_.toggle_caret());
            return;
        default: return;
    }
    if (model_.count() == 0) return;
    // Moving up from item 0 gives a negative target, which is held at 0. Shift and Ctrl go to the
    // model, which decides what happens to the selection.
    caret_moved(model_.move_caret(std::max(0, target), User::get().shift, User::get().control));
}

void ListBox::char_typed(unsigned char c) {
    int caret = model_.caret();
    // Only a list without strings asks its parent about characters, as it has no text to search. A
    // negative reply leaves the caret where it is.
    if ((style_ & LBS_WANTKEYBOARDINPUT) && !model_.options().has_strings) {
        Window* w = window();
        if (!w || !w->parent) return;
        LRESULT r = std::int16_t(send_message(w->parent, WM_CHARTOITEM, c, MAKELPARAM(hwnd_.value, WORD(caret))));
        if (r >= 0 && window()) caret_moved(model_.move_caret(int(r), false, false));
        return;
    }
    // Space and the control characters are no search letters; Space has already been handled as a
    // key in key_down.
    if (!model_.options().has_strings || c <= ' ') return;
    // The next item after the caret that starts with the letter, round to the start.
    int from = model_.options().selection == ListModel::Selection::single ? model_.current() : caret;
    int found = model_.find(from, std::string(1, char(c)), 0, false);
    if (found >= 0) caret_moved(model_.move_caret(found, false, false));
}

void ListBox::mouse_down(int x, int y, WPARAM keys, bool double_click) {
    Window* w = window();
    if (!w) return;
    if (User::get().focus != w) {
        set_focus(w);
        if (!(w = window())) return;  // destroyed in the focus change
    }
    // The capture brings the moves and the button release here even outside the window. It is set
    // before the hit test, so a press on empty space can still turn into a drag.
    User::get().capture = w;
    tracking_ = true;
    int index = item_at(x, y);
    if (index < 0) return;
    caret_moved(model_.click(index, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0));
    // The selection notice goes out first, and its receiver may close the window, hence the second
    // look before LBN_DBLCLK.
    if (double_click && window() && (style_ & LBS_NOTIFY)) notify(LBN_DBLCLK);
}

void ListBox::mouse_move(int x, int y) {
    // Dragging does nothing in a multiple-selection list, where clicks act on single items.
    if (!tracking_ || model_.options().selection == ListModel::Selection::multiple || model_.count() == 0) return;
    Box c = client();
    // The point is pulled inside the client area first, as item_at returns -1 for points outside
    // it.
    int index = item_at(std::clamp(x, c.left, c.right - 1), std::clamp(y, c.top, c.bottom - 1));
    // Dragged past an edge, the list scrolls by an item.
    if (y < c.top) index = model_.top() - 1;
    if (y >= c.bottom) index = model_.top() + model_.page();
    // Keeps a drag past either end on the first or last item; a point below the last item, which
    // gives -1, ends at item 0 unless an edge case above replaced it.
    if (index < 0 || index >= model_.count()) index = std::clamp(index, 0, model_.count() - 1);
    bool extended = model_.options().selection == ListModel::Selection::extended;
    // Mouse moves within the same item end here, so they cause no repaint and no repeated
    // notification.
    if (index == model_.caret() && (extended || index == model_.current())) return;
    // In an extended list the drag counts as a Shift-click, which stretches the selection from
    // where it began; in a single one it simply moves the selection.
    bool changed = extended ? model_.click(index, true, false) : model_.click(index, false, false);
    model_.ensure_visible(index);
    caret_moved(changed);
}

LRESULT ListBox::handle(UINT msg, WPARAM wp, LPARAM lp) {
    // The LB_ numbers form one block, so a range test is enough; numbers in it that list_message
    // does not list return 0.
    if (msg >= LB_ADDSTRING && msg <= LB_FINDSTRINGEXACT) return list_message(msg, wp, lp);
    switch (msg) {
        case WM_CREATE:
            if (style_ & LBS_NOREDRAW) redraw_ = false;
            // A fixed-height list asks its parent once, at creation, with item 0 standing for all.
            // Variable lists are asked in add_item, item by item.
            if ((style_ & LBS_OWNERDRAWFIXED) && !variable()) {
                Window* w = window();
                if (w && w->parent) {
                    MEASUREITEMSTRUCT m{ODT_LISTBOX, w->id, 0, UINT(client().width()), UINT(item_height_), 0};
                    send_record(w->parent, WM_MEASUREITEM, w->id, m);
                    item_height_ = std::clamp(int(m.itemHeight), 1, 255);
                }
            }
            relayout();
            return 0;
        case WM_SIZE: relayout(); return 0;
        case WM_DESTROY:
            // The items are still in the model at this point, so an owner-drawn list's parent can
            // release what belongs to each.
            for (int i = 0; i < model_.count(); ++i) send_delete_item(i);
            return 0;
        case WM_PAINT: paint(); return 0;
        // Reports the background as done, because paint fills it with the parent's colour itself;
        // erasing first would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_SETREDRAW:
            redraw_ = wp != 0;
            redraw();
            return 0;
        case WM_ENABLE: redraw(); return 0;
        case WM_SETFOCUS:
            redraw();
            notify(LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            tracking_ = false;
            redraw();
            notify(LBN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE: return kWantArrowsAndChars;
        case WM_KEYDOWN: key_down(wp); return 0;
        case WM_CHAR: char_typed(static_cast<unsigned char>(wp)); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            mouse_down(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)), wp, msg == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE: mouse_move(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp))); return 0;
        case WM_LBUTTONUP:
            tracking_ = false;
            // The capture is let go only if this window holds it, so another window's capture is
            // left alone.
            if (Window* w = window(); w && User::get().capture == w) User::get().capture = nullptr;
            return 0;
        case WM_VSCROLL:
        case WM_HSCROLL: on_scroll(WORD(wp), std::int16_t(LOWORD(lp)), msg == WM_VSCROLL); return 0;
        default: {
            Window* w = window();
            return w ? default_window_proc(w, msg, wp, lp) : 0;
        }
    }
}

}  // namespace win16
