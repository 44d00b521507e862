// How the predefined controls look.
#include "user/look/control_look.h"

#include <algorithm>
#include <array>

namespace win16::look {

// Paints the predefined controls straight into the framebuffer and works out the geometry that
// some of them need. The painters keep nothing between calls: each draws from its box and state
// arguments, back to front, so later steps cover earlier ones and their order matters. Borders and
// bevels use the caller's clip, while text usually gets that clip narrowed to the control's box or
// interior. Check boxes and radio buttons share one routine for background and label and another
// for the mark's place. The scroll bar painter takes its parts from the layout function, and the
// list box hit test repeats the painter's row arithmetic, so those must change together.
void paint_push_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool is_default,
                       bool has_focus, bool pressed, bool grayed, std::optional<Color> background,
                       const TextFont& text_font) {
    // Under 4 pixels either way nothing is drawn at all, not even the border; 4 is the smallest
    // size that leaves a 2 by 2 face inside it.
    if (box.width() < 4 || box.height() < 4) return;
    if (background)
        for (int x : {box.left, box.right - 1})
            for (int y : {box.top, box.bottom - 1}) fb.set_pixel(x, y, *background, clip);
    // The black border with its corner pixels left out, which rounds it; the default button's is doubled.
    fb.hline(box.left + 1, box.right - 1, box.top, scheme::window_frame, clip);
    fb.hline(box.left + 1, box.right - 1, box.bottom - 1, scheme::window_frame, clip);
    fb.vline(box.left, box.top + 1, box.bottom - 1, scheme::window_frame, clip);
    fb.vline(box.right - 1, box.top + 1, box.bottom - 1, scheme::window_frame, clip);
    Box face = box.inset(1, 1);
    // The second border needs a face of at least 3 pixels each way, so that the inset leaves
    // something to paint. A 4 by 4 default button therefore looks like an ordinary one.
    if (is_default && face.width() > 2 && face.height() > 2) {
        fb.frame(face, scheme::window_frame, clip);
        face = face.inset(1, 1);
    }
    paint_bevel(fb, clip, face, pressed);
    // The label is cut at the face, so a long text cannot run over the border.
    const Region inside = clip_to(clip, face);
    const int tw = text_font.mnemonic_text_width(text);
    const int shift = pressed ? 1 : 0;
    // A face 60 wide with a text 20 wide starts the text 20 pixels in, or 21 when pressed. A text
    // wider than the face gets a negative offset and loses both its ends.
    const int x = face.left + (face.width() - tw) / 2 + shift;
    const int y = face.top + (face.height() - text_font.height()) / 2 + shift;
    text_font.draw_mnemonic_text(fb, x, y, text, grayed ? scheme::gray_text : scheme::button_text, std::nullopt, inside);
    // The focus rectangle hugs the text but stays off the bevel.
    const Box inside_bevel{face.left + 1, face.top + 1, face.right - 2, face.bottom - 2};
    if (has_focus) fb.focus_rect(Box{x - 2, y, x + tw + 2, y + text_font.height()}.intersect(inside_bevel), clip);
}


void paint_edit_field(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, int selection_start,
                      int selection_end, bool has_focus) {
    fb.frame(box, scheme::window_frame, clip);
    const Box inner = box.inset(1, 1);
    fb.fill(inner, scheme::window, clip);
    const Region inside = clip_to(clip, inner);
    const int n = static_cast<int>(text.size());
    // The selection may come in either order and beyond the text: with 5 characters, start 9 and
    // end 2 become a = 2 and b = 5. The substr calls below rely on 0 <= a <= b <= n.
    int a = std::clamp(std::min(selection_start, selection_end), 0, n);
    int b = std::clamp(std::max(selection_start, selection_end), 0, n);
    // As in Windows, the selection shows only while the field has the focus.
    if (!has_focus) a = b = 0;
    // Text wider than the field scrolls left, so that the caret (the selection's end) shows.
    const int caret_at = font().text_width(text.substr(0, static_cast<std::size_t>(std::clamp(selection_end, 0, n))));
    // An inner width of 98 leaves 94 pixels of room between the margins. A caret 120 pixels into
    // the text then scrolls it by 26, which puts the caret at inner.right - 2. Without the focus
    // the text shows from its start.
    const int room = inner.width() - 2 * edit_margin;
    const int scroll = has_focus && caret_at > room ? caret_at - room : 0;
    const int x = inner.left + edit_margin - scroll;
    const int y = inner.top + std::max(0, (inner.height() - font().height()) / 2);
    const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
    // Three runs, before, in and after the selection, each starting at the pen position the last
    // one returned. With a and b equal the middle run is empty, and the outer two make up the
    // whole text.
    int pen = font().draw_text(fb, x, y, text.substr(0, sa), scheme::window_text, std::nullopt, inside);
    pen = font().draw_text(fb, pen, y, text.substr(sa, sb - sa), scheme::highlight_text, scheme::highlight, inside);
    font().draw_text(fb, pen, y, text.substr(sb), scheme::window_text, std::nullopt, inside);
    if (has_focus && a == b) {
        const int caret = x + caret_at;
        // The caret inverts what is under it, so it must come after the fill and the text.
        // Inverting the same pixels once more would remove it.
        fb.invert({caret, y, caret + metrics::cx_border, y + font().height()}, inside);
    }
}

// Counts whole rows only, the 2 being the top and bottom border lines: a box 50 high with a
// 16-pixel font holds 48 / 16 = 3. The painter also draws a cut-off row below these.
int list_box_visible_items(const Box& box) { return std::max(0, (box.height() - 2) / Font::system().height()); }

int list_box_item_at(const Box& box, int top_index, int item_count, int x, int y) {
    const Box inner = box.inset(1, 1);
    // The border belongs to no item.
    if (!inner.contains(x, y)) return -1;
    // With top_index 5 and 16-pixel rows, a point 20 pixels below the inner top gives 5 + 1 = 6. A
    // partly visible last row can be hit too, and the check below turns the blank space after the
    // last item into -1.
    const int i = top_index + (y - inner.top) / font().height();
    return i >= 0 && i < item_count ? i : -1;
}

void paint_list_box(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<std::string>& items,
                    int top_index, int selected_index, bool has_focus) {
    fb.frame(box, scheme::window_frame, clip);
    const Box inner = box.inset(1, 1);
    fb.fill(inner, scheme::window, clip);
    const Region inside = clip_to(clip, inner);
    const int h = font().height();
    top_index = std::max(0, top_index);
    // Stops at the end of the items or at the first row that would start below the interior. The
    // last row may reach past the bottom, where `inside` cuts it.
    for (int i = top_index, y = inner.top; i < static_cast<int>(items.size()) && y < inner.bottom; ++i, y += h) {
        const Box row{inner.left, y, inner.right, y + h};
        // Since i starts at 0 or above, a selected_index of -1 highlights nothing.
        const bool selected = i == selected_index;
        if (selected) fb.fill(row, scheme::highlight, inside);
        font().draw_text(fb, row.left + 2, y, items[static_cast<std::size_t>(i)],
                         selected ? scheme::highlight_text : scheme::window_text, std::nullopt, inside);
        if (selected && has_focus) fb.focus_rect(row, inside);
    }
}

namespace {

// The mark and the text of a check box or radio button; returns the text's box for the focus.
Box paint_marked_text(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool grayed,
                      Color background, bool left_text, Color text_color, const TextFont& text_font) {
    // Fills the whole control, so the callers have to paint the mark after this call or it would
    // be wiped out.
    fb.fill(box, background, clip);
    const int x = left_text ? box.left : box.left + check_mark_size + check_text_gap;
    const int y = box.top + (box.height() - text_font.height()) / 2;
    // The clip is the whole box, mark included. With left_text a long label can run into the
    // mark's place, where the mark is then painted over it.
    const Region inside = clip_to(clip, box);
    text_font.draw_mnemonic_text(fb, x, y, text, grayed ? scheme::gray_text : text_color, std::nullopt, inside);
    // One pixel wider than the text on both sides, so this may stick out of the control; the
    // callers intersect it with the box before drawing the focus.
    return {x - 1, y, x + text_font.mnemonic_text_width(text) + 1, y + text_font.height()};
}

Box mark_box(const Box& box, bool left_text) {
    // In a box 20 high the mark starts (20 - 13) / 2 = 3 pixels down. In a box lower than the mark
    // it sticks out, as the painters clip it to the caller's region and not to the box.
    const int top = box.top + (box.height() - check_mark_size) / 2;
    const int left = left_text ? box.right - check_mark_size : box.left;
    return {left, top, left + check_mark_size, top + check_mark_size};
}

// The radio button's circle and its dot, 12 pixels across, a row each.
constexpr std::array<std::uint16_t, 12> kRadioRing = {0x0F00, 0x30C0, 0x4020, 0x4020, 0x8010, 0x8010,
                                                      0x8010, 0x8010, 0x4020, 0x4020, 0x30C0, 0x0F00};
constexpr std::array<std::uint16_t, 12> kRadioInside = {0x0000, 0x0F00, 0x3FC0, 0x3FC0, 0x7FE0, 0x7FE0,
                                                        0x7FE0, 0x7FE0, 0x3FC0, 0x3FC0, 0x0F00, 0x0000};
constexpr std::array<std::uint16_t, 12> kRadioDot = {0x0000, 0x0000, 0x0000, 0x0000, 0x0F00, 0x1F80,
                                                     0x1F80, 0x0F00, 0x0000, 0x0000, 0x0000, 0x0000};

void draw_rows16(Framebuffer& fb, const Region& clip, int x, int y, const std::array<std::uint16_t, 12>& rows,
                 Color color) {
    std::uint32_t wide[12];
    // Each row moves to the upper half of its 32-bit word, as 0x8010 becomes 0x80100000, so that
    // the mask's leftmost pixel stays at x.
    for (std::size_t i = 0; i < rows.size(); ++i) wide[i] = std::uint32_t{rows[i]} << 16;
    fb.draw_mask32(x, y, wide, static_cast<int>(rows.size()), color, clip);
}

}  // namespace

void paint_check_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, int check,
                     bool has_focus, bool grayed, Color background, bool left_text, Color text_color, bool pushed,
                     const TextFont& text_font) {
    const Box label = paint_marked_text(fb, clip, box, text, grayed, background, left_text, text_color, text_font);
    const Box m = mark_box(box, left_text);
    const Color outline = grayed ? scheme::gray_text : scheme::window_frame;
    // The third state differs only in this fill; the cross below is for state 1 alone.
    fb.fill(m.inset(1, 1), check == 2 ? scheme::button_face : scheme::window, clip);
    fb.frame(m, outline, clip);
    // A second frame just inside the first doubles the outline. It comes before the cross, which
    // is drawn over it.
    if (pushed) fb.frame(m.inset(1, 1), outline, clip);
    if (check == 1) {
        // The cross of a checked box, corner to corner inside the frame.
        for (int i = 0; i < m.width() - 2; ++i) {
            // With a 13-pixel mark i runs from 0 to 10, and one stroke goes from left + 1 to left
            // + 11 while the other comes back. They meet at i = 5, both on left + 6.
            fb.set_pixel(m.left + 1 + i, m.top + 1 + i, scheme::window_text, clip);
            fb.set_pixel(m.right - 2 - i, m.top + 1 + i, scheme::window_text, clip);
        }
    }
    if (has_focus) fb.focus_rect(label.intersect(box), clip);
}

void paint_radio_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                        bool has_focus, bool grayed, Color background, bool left_text, Color text_color, bool pushed,
                     const TextFont& text_font) {
    const Box label = paint_marked_text(fb, clip, box, text, grayed, background, left_text, text_color, text_font);
    const Box m = mark_box(box, left_text);
    const Color outline = grayed ? scheme::gray_text : scheme::window_frame;
    // Only the circle's pixels are painted, so the control's background stays visible around it.
    // The order is inside, ring, pushed edge, dot, each over the last.
    draw_rows16(fb, clip, m.left, m.top, kRadioInside, scheme::window);
    draw_rows16(fb, clip, m.left, m.top, kRadioRing, outline);
    if (pushed) {
        // The inside's own edge: its pixels with a neighbour outside it.
        std::array<std::uint16_t, 12> edge{};
        for (std::size_t r = 0; r < edge.size(); ++r) {
            std::uint16_t row = kRadioInside[r];
            // Rows beyond the table count as empty, which makes the outermost rows edge pixels
            // throughout.
            std::uint16_t above = r > 0 ? kRadioInside[r - 1] : 0, below = r + 1 < edge.size() ? kRadioInside[r + 1] : 0;
            // A pixel drops out only when its neighbours above, below, left and right are all set.
            // For 0x7FE0 between two equal rows the four agree on 0x3FC0 within the row, which
            // leaves 0x4020, its two end pixels.
            edge[r] = std::uint16_t(row & ~(above & below & std::uint16_t(row << 1) & std::uint16_t(row >> 1)));
        }
        draw_rows16(fb, clip, m.left, m.top, edge, outline);
    }
    if (checked) draw_rows16(fb, clip, m.left, m.top, kRadioDot, scheme::window_text);
    if (has_focus) fb.focus_rect(label.intersect(box), clip);
}

void paint_group_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, Color background,
                     Color text_color,
                     const TextFont& text_font) {
    // With a 16-pixel font the frame's top line lies 8 pixels below the box's top, and the rest of
    // the frame follows the box.
    const int line_y = box.top + text_font.height() / 2;
    fb.frame({box.left, line_y, box.right, box.bottom}, scheme::window_frame, clip);
    // Without a text the top line stays unbroken.
    if (text.empty()) return;
    const int x = box.left + 8;
    const int w = text_font.mnemonic_text_width(text);
    // Wipes the line behind the text and 2 pixels to either side. The right end stops 2 pixels
    // short of the box, so a long text leaves the frame's corner standing. The group's interior is
    // not filled.
    fb.fill({x - 2, box.top, std::min(box.right - 2, x + w + 2), box.top + text_font.height()}, background, clip);
    text_font.draw_mnemonic_text(fb, x, box.top, text, text_color, std::nullopt, clip_to(clip, box));
}

Box combo_button_box(const Box& box) {
    // In a box narrower than the button, the button shrinks to the box and does not reach out to
    // its left.
    return {std::max(box.left, box.right - metrics::cx_vscroll), box.top, box.right, box.bottom};
}

void paint_combo_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool has_focus,
                     bool button_pressed, const TextFont& text_font) {
    const Box button = combo_button_box(box);
    const Box field{box.left, box.top, button.left + 1, box.bottom};  // the two share a border line
    fb.frame(field, scheme::window_frame, clip);
    const Box inner = field.inset(1, 1);
    fb.fill(inner, scheme::window, clip);
    const int y = inner.top + std::max(0, (inner.height() - text_font.height()) / 2);
    const Region inside = clip_to(clip, inner);
    if (has_focus) {
        // The chosen text of a focused drop-down list shows selected.
        const Box lit{inner.left + 1, y, inner.left + 3 + text_font.text_width(text) + 2, y + text_font.height()};
        // The text starts at inner.left + 3 and the bar at inner.left + 1, so the highlight
        // extends 2 pixels past the text at both ends.
        fb.fill(lit, scheme::highlight, inside);
        text_font.draw_text(fb, inner.left + edit_margin + 1, y, text, scheme::highlight_text, std::nullopt, inside);
        fb.focus_rect(lit, inside);
    } else {
        text_font.draw_text(fb, inner.left + edit_margin + 1, y, text, scheme::window_text, std::nullopt, inside);
    }
    fb.frame(button, scheme::window_frame, clip);
    const Box face = button.inset(1, 1);
    paint_bevel(fb, clip, face, button_pressed);
    // A down arrow over a bar: the mark of a list that drops down.
    const int shift = button_pressed ? 1 : 0;
    // The triangle's rows are centred on column cx, and the arrow moves with the pressed bevel by
    // one pixel right and down.
    const int cx = face.left + (face.width() - 2) / 2 + shift;
    const int top = face.top + (face.height() - 7) / 2 + shift;
    triangle(fb, clip, cx, top, 4, false);
    // The arrow fills rows top to top + 3, then one row stays free before the bar. The bar is 7
    // pixels wide, like the arrow's widest row.
    fb.hline(cx - 3, cx + 4, top + 5, vga::black, clip);
}

ScrollLayout layout_scroll_bar(const Box& box, bool vertical, const ScrollState& state) {
    ScrollLayout l;
    const int length = vertical ? box.height() : box.width();
    // Arrows are square, unless the bar is too short for two squares, when they share it.
    const int arrow = std::min(vertical ? metrics::cy_vscroll : metrics::cx_hscroll, length / 2);
    if (vertical) {
        l.back_arrow = {box.left, box.top, box.right, box.top + arrow};
        l.forward_arrow = {box.left, box.bottom - arrow, box.right, box.bottom};
        // Whatever the two arrows leave is the track: a bar 21 long has arrows of at most 10
        // pixels and so keeps at least 1.
        l.track = sane({box.left, box.top + arrow, box.right, box.bottom - arrow});
    } else {
        l.back_arrow = {box.left, box.top, box.left + arrow, box.bottom};
        l.forward_arrow = {box.right - arrow, box.top, box.right, box.bottom};
        l.track = sane({box.left + arrow, box.top, box.right - arrow, box.bottom});
    }
    const int thumb = vertical ? metrics::cy_vthumb : metrics::cx_hthumb;
    const int track_length = vertical ? l.track.height() : l.track.width();
    // Leaves the thumb empty, which the painter takes as no thumb. Returning here also keeps an
    // empty range from reaching the division below.
    if (!state.enabled() || track_length < thumb) return l;
    const long range = static_cast<long>(state.max) - state.min;
    // A position outside the range is drawn at the nearer end.
    const long pos = std::clamp<long>(static_cast<long>(state.pos) - state.min, 0, range);
    // The thumb's near edge travels track_length - thumb pixels. With a range of 100, a track of
    // 116 and a thumb of 16, position 50 gives 50 * 100 / 100 = 50, and position 100 puts the
    // thumb flush with the track's end.
    const int offset = static_cast<int>(pos * (track_length - thumb) / range);
    l.thumb = vertical ? Box{l.track.left, l.track.top + offset, l.track.right, l.track.top + offset + thumb}
                       : Box{l.track.left + offset, l.track.top, l.track.left + offset + thumb, l.track.bottom};
    return l;
}

void paint_scroll_bar(Framebuffer& fb, const Region& clip, const Box& box, bool vertical, const ScrollState& state,
                      Color track) {
    const ScrollLayout l = layout_scroll_bar(box, vertical, state);
    fb.fill(l.track, track, clip);
    fb.frame(box, scheme::window_frame, clip);
    // Walks over pointers to the layout's own boxes, so that the address tells below which end is
    // being painted.
    for (const Box* a : {&l.back_arrow, &l.forward_arrow}) {
        // A bar less than 2 pixels long has arrows of zero length.
        if (a->empty()) continue;
        fb.frame(*a, scheme::window_frame, clip);
        const Box face = a->inset(1, 1);
        paint_bevel(fb, clip, face, false);
        const bool back = a == &l.back_arrow;
        // An empty range greys both arrows, whatever the two separate flags say.
        const bool grey = !state.enabled() || (back ? state.back_grey : state.forward_grey);
        const Color arrow_color = grey ? scheme::gray_text : vga::black;
        if (vertical) {
            // The arrow is 4 rows high, so it starts 2 above the middle of the face.
            triangle(fb, clip, face.left + (face.width() - 2) / 2, face.top + (face.height() - 2) / 2 - 2, 4, back,
                     arrow_color);
        } else {
            side_triangle(fb, clip, face.left + (face.width() - 2) / 2 - 2, face.top + (face.height() - 2) / 2, 4, back,
                          arrow_color);
        }
    }
    // Painted last, over the track. The bevel is the raised one in any case, since the state
    // carries nothing about pressing.
    if (!l.thumb.empty()) {
        fb.frame(l.thumb, scheme::window_frame, clip);
        paint_bevel(fb, clip, l.thumb.inset(1, 1), false);
    }
}

}  // namespace win16::look
