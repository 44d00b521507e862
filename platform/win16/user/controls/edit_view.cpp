// What of an edit control's text shows: the formatting rectangle, the lines and the horizontal
// offset scrolled to, the painting of text, selection and caret, and the points of the mouse.
#include "user/controls/edit.h"

#include "scroll_bars.h"

#include "device_context.h"
#include "drivers/display/font.h"
#include "drivers/display/palette.h"
#include "screen.h"
#include "user/caret.h"
#include "user.h"

namespace win16 {

namespace {

// A field's text starts this far in from the left and right of its client area.
constexpr int kMargin = 2;

}  // namespace

Box Edit::format_rect(const Window* w) const {
    if (!rect_.empty()) return rect_;
    Box c = client_rect_of(w);
    if (multiline()) return {c.left + kMargin, c.top, std::max(c.left + kMargin, c.right - kMargin), c.bottom};
    // One line, in the middle of the field's height.
    int top = c.top + std::max(0, (c.height() - text_font().height()) / 2);
    return {c.left + kMargin, top, std::max(c.left + kMargin, c.right - kMargin), top + text_font().height()};
}

int Edit::visible_lines(const Window* w) const {
    if (!multiline()) return 1;
    return std::max(1, format_rect(w).height() / text_font().height());
}

int Edit::line_left(const Window* w, int line) const {
    Box r = format_rect(w);
    // Alignment is a multi-line style; a single line always starts at the left.
    if (!multiline() || (style_ & ES_AUTOHSCROLL)) return r.left - x_offset_;
    int spare = r.width() - model_.line_width(line);
    if (style_ & ES_RIGHT) return r.left + spare - 1;
    if (style_ & ES_CENTER) return r.left + spare / 2;
    return r.left;
}

void Edit::relayout(Window* w) {
    // Multi-line text wraps at the rectangle's width unless it scrolls sideways.
    if (!multiline()) return;
    const int width = format_rect(w).width() - 1;
    model_.set_wrap_width((style_ & ES_AUTOHSCROLL) || width <= 0 ? 0 : width);
}

bool Edit::scroll_to_caret(Window* w) {
    const int old_first = first_line_, old_x = x_offset_;
    const int line = model_.line_of(model_.caret());
    const int shown = visible_lines(w);
    if (line < first_line_) first_line_ = line;
    if (line >= first_line_ + shown) first_line_ = line - shown + 1;
    first_line_ = std::clamp(first_line_, 0, std::max(0, model_.line_count() - 1));
    if (!multiline() || (style_ & ES_AUTOHSCROLL)) {
        const int width = format_rect(w).width();
        const int x = model_.x_in_line(line, model_.caret());
        // Past either edge, the text moves by a third of the field at least, as in Windows.
        if (x < x_offset_) x_offset_ = std::max(0, x - width / 3);
        if (x > x_offset_ + width - 1) x_offset_ = x - width + 1 + width / 3;
        x_offset_ = std::max(0, x_offset_);
    }
    return first_line_ != old_first || x_offset_ != old_x;
}

bool Edit::scroll_lines(Window* w, int lines, int pixels) {
    const int old_first = first_line_, old_x = x_offset_;
    first_line_ = std::clamp(first_line_ + lines, 0, std::max(0, model_.line_count() - 1));
    if (style_ & ES_AUTOHSCROLL) x_offset_ = std::max(0, x_offset_ + pixels);
    if (first_line_ == old_first && x_offset_ == old_x) return false;
    shown_changed(w);
    return true;
}

int Edit::index_at_point(const Window* w, int x, int y) const {
    Box r = format_rect(w);
    int line = multiline() ? first_line_ + (y - r.top) / text_font().height() - (y < r.top ? 1 : 0) : 0;
    line = std::clamp(line, 0, model_.line_count() - 1);
    return model_.index_at(line, x - line_left(w, line));
}

// A multi-line field's own bars (WS_VSCROLL, WS_HSCROLL) follow the text: the vertical one counts
// lines (the first shown of them all), the horizontal one pixels (the offset of the widest line
// past the field's width). A bar whose text fits stays, without a thumb.
void Edit::update_scroll_bars(Window* w) {
    if (!multiline()) return;
    auto follow = [&](int bar, int max, int pos) {
        ScrollBar* sb = scroll_bar_of(w, bar);
        if (!sb || !(w->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) return;
        max = std::clamp(max, 0, 32767);
        pos = std::clamp(pos, 0, max);
        if (sb->min == 0 && sb->max == max && sb->pos == pos) return;
        sb->min = 0, sb->max = max, sb->pos = pos;
        repaint_scroll_bar(w, bar);
    };
    follow(SB_VERT, model_.line_count() - 1, first_line_);
    int widest = 0;
    for (int line = 0; line < model_.line_count(); ++line) widest = std::max(widest, model_.line_width(line));
    follow(SB_HORZ, widest - format_rect(w).width(), x_offset_);
}

void Edit::place_caret(Window* w) {
    // The task's caret, while the field has the focus: a line the font's height before the
    // character that the caret stands at.
    if (User::get().focus != w) return;
    const int line = model_.line_of(model_.caret());
    const Box r = format_rect(w);
    set_caret_pos(line_left(w, line) + model_.x_in_line(line, model_.caret()), r.top + (line - first_line_) * text_font().height());
}

void Edit::paint(Window* w) {
    PAINTSTRUCT ps;
    const HWND hwnd = w->handle;
    HDC hdc = begin_paint(w, ps);
    if (!(w = alive(hwnd))) return;
    // The parent colours the field (CTLCOLOR_EDIT): its brush for the background, the DC's text
    // colour for the text.
    const Colors colors = control_colors(w, hdc, CTLCOLOR_EDIT);
    if (!(w = alive(hwnd))) return;
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return end_paint(w, ps);
    Framebuffer& fb = Screen::get().framebuffer();
    const Box client = w->client;
    const int dx = client.left, dy = client.top;
    Region clip = dc->clip;
    fb.fill(client, colors.background, clip);

    const bool focused = User::get().focus == w;
    const bool show_selection = focused || (style_ & ES_NOHIDESEL);
    const int sel_a = show_selection ? model_.selection_start() : 0;
    const int sel_b = show_selection ? model_.selection_end() : 0;
    const Color ink = w->enabled ? colors.text : scheme::gray_text;
    Box r = format_rect(w);
    Box shown_box = r.offset(dx, dy);
    if (!multiline()) shown_box = {client.left, r.top + dy, client.right, r.bottom + dy};
    Region inside = clip;
    inside.intersect(shown_box);

    const int h = text_font().height();
    const int last = std::min(model_.line_count(), first_line_ + visible_lines(w) + 1);
    for (int line = first_line_; line < last; ++line) {
        const EditModel::Line& l = model_.lines()[std::size_t(line)];
        const int y = dy + r.top + (line - first_line_) * h;
        const int left = dx + line_left(w, line);
        // The line in runs: before the selection, in it, after it; each run up to its tabs.
        const int cuts[] = {l.start, std::clamp(sel_a, l.start, l.start + l.length),
                            std::clamp(sel_b, l.start, l.start + l.length), l.start + l.length};
        for (int run = 0; run < 3; ++run) {
            int from = cuts[run], to = cuts[run + 1];
            const bool selected = run == 1;
            int x = left + model_.x_in_line(line, from);
            if (selected && from < to)
                fb.fill({x, y, left + model_.x_in_line(line, to), y + h}, scheme::highlight, inside);
            for (int i = from; i < to;) {
                int j = i;
                while (j < to && model_.text()[std::size_t(j)] != '\t') ++j;
                const std::string part = model_.shown(std::string_view(model_.text()).substr(std::size_t(i), std::size_t(j - i)));
                text_font().draw_text(fb, left + model_.x_in_line(line, i), y, part, selected ? scheme::highlight_text : ink,
                                 std::nullopt, inside);
                i = j < to ? j + 1 : j;
            }
        }
    }
    end_paint(w, ps);
}

}  // namespace win16
