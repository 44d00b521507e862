// The Windows 3.1 look, painted from boxes: frames, captions, menus, buttons and the other controls.
#include "user/look.h"

#include <algorithm>
#include <array>

namespace win16::look {

namespace {

// Computes where the parts of windows, menus and controls lie and paints them with a framebuffer's
// fills, lines and text. The layout functions only return boxes, and the painters use those same
// functions, so what is drawn agrees with what callers measure. For a window, make_frame_look
// gathers boxes and texts, and paint_window_frame draws the frame from them, then the caption and
// the menu bar. Boxes exclude their right and bottom edges. Painters draw from back to front, so
// the order of their calls matters.
const Font& font() { return Font::system(); }

// A box that is never inside out, for layouts of windows too small for their frame.
Box sane(Box b) {
    // A box whose right lies left of its left side becomes zero wide at its left, and likewise for
    // the height. Its top left corner stays put.
    b.right = std::max(b.right, b.left);
    b.bottom = std::max(b.bottom, b.top);
    return b;
}

Region clip_to(const Region& clip, const Box& box) {
    // Works on a copy, so the caller's region keeps its shape and can be used for the next part.
    Region r = clip;
    r.intersect(box);
    return r;
}

}  // namespace

// The raised 3D edge of buttons: a 1-pixel highlight at top left, a 2-pixel shadow at bottom right.
// Pressed, only a 1-pixel shadow at top left remains.
void paint_bevel(Framebuffer& fb, const Region& clip, const Box& face, bool pressed) {
    fb.fill(face, scheme::button_face, clip);
    if (pressed) {
        fb.hline(face.left, face.right, face.top, scheme::button_shadow, clip);
        fb.vline(face.left, face.top, face.bottom, scheme::button_shadow, clip);
        return;
    }
    // Stops a pixel short of the right edge, as the line below stops short of the bottom. The
    // corners where highlight and shadow would meet keep the face colour.
    fb.hline(face.left, face.right - 1, face.top, scheme::button_highlight, clip);
    fb.vline(face.left, face.top, face.bottom - 1, scheme::button_highlight, clip);
    // Each shadow line starts one pixel further in than the last, which makes a slanted joint. On
    // a face from 0 to 10 the bottom lines cover columns 1 to 9 in row 9, then 2 to 8 in row 8.
    for (int i = 0; i < 2; ++i) {
        fb.hline(face.left + i + 1, face.right - i, face.bottom - 1 - i, scheme::button_shadow, clip);
        fb.vline(face.right - 1 - i, face.top + i + 1, face.bottom - i, scheme::button_shadow, clip);
    }
}

namespace {

void bevel(Framebuffer& fb, const Region& clip, const Box& face, bool pressed) { paint_bevel(fb, clip, face, pressed); }

// A solid triangle, `rows` high, its widest row 2 * rows - 1 wide, centred on column cx.
void triangle(Framebuffer& fb, const Region& clip, int cx, int top, int rows, bool up, Color color = vga::black) {
    for (int r = 0; r < rows; ++r) {
        // With 4 rows the half width runs 0, 1, 2, 3 when pointing up, giving rows 1, 3, 5 and 7
        // pixels wide; pointing down runs the other way.
        const int half = up ? r : rows - 1 - r;
        fb.hline(cx - half, cx + half + 1, top + r, color, clip);
    }
}

// The same, pointing left or right, centred on row cy.
void side_triangle(Framebuffer& fb, const Region& clip, int left, int cy, int cols, bool leftward, Color color) {
    for (int c = 0; c < cols; ++c) {
        // The half height grows from the tip: leftward puts the tip in the first column, rightward
        // in the last.
        const int half = leftward ? c : cols - 1 - c;
        fb.vline(left + c, cy - half, cy + half + 1, color, clip);
    }
}

Color caption_color(bool active) { return active ? scheme::active_caption : scheme::inactive_caption; }
Color caption_text_color(bool active) { return active ? scheme::caption_text : scheme::inactive_caption_text; }

bool has_border_line(const FrameStyle& s) { return s.caption || s.border || s.sizing_border || s.dialog_frame; }
// The band outside the border line: with it, the frame is as thick as GetSystemMetrics says
// (SM_CXFRAME, SM_CXDLGFRAME count the line), so a full-screen window's client area on VGA is
// 632 by 453 pixels, and programs that do the arithmetic get the session's numbers.
int outer_frame(const FrameStyle& s) {
    // The sizing border is tested first, so it wins when a style has both frames. The border line
    // is taken off because frame_width adds it back.
    if (s.sizing_border) return metrics::cx_frame - metrics::cx_border;
    if (s.dialog_frame) return metrics::cx_dlg_frame - metrics::cx_border;
    return 0;
}

}  // namespace

void paint_desktop(Framebuffer& fb, const Region& clip, const Box& screen) { fb.fill(screen, scheme::desktop, clip); }

// ---- Frame layout ----

int frame_width(const FrameStyle& style) { return outer_frame(style) + (has_border_line(style) ? metrics::cx_border : 0); }

// Cuts the boxes off the two ends of the caption and leaves the rest to the title. Both
// layout_frame and paint_caption call this, so the boxes that are reported and those that are
// drawn agree.
CaptionBoxes layout_caption(const Box& caption, bool system_menu, bool minimize_box, bool maximize_box) {
    CaptionBoxes b;
    int left = caption.left, right = caption.right;
    // Each box has a black line between it and the title bar: SM_CXSIZE plus that line.
    if (system_menu) {
        b.system_box = {left, caption.top, left + metrics::cx_size, caption.bottom};
        // The extra pixel is the column that paint_caption fills with the line at the right of the
        // system box.
        left += metrics::cx_size + 1;
    }
    // The maximize box is placed first and takes the outer end; the minimize box then goes to its
    // left, or to the end itself if there is no maximize box.
    if (maximize_box) {
        b.maximize_box = {right - metrics::cx_size, caption.top, right, caption.bottom};
        right -= metrics::cx_size + 1;
    }
    if (minimize_box) {
        b.minimize_box = {right - metrics::cx_size, caption.top, right, caption.bottom};
        right -= metrics::cx_size + 1;
    }
    // In a narrow window the boxes can use up more than the caption's width, so the title is
    // reduced to an empty box instead of an inverted one.
    b.title = sane({left, caption.top, right, caption.bottom});
    return b;
}

// Works from the outside in: the frame first, then the caption, then the menu bar, each taking its
// height off the top of content. What is left is the client area.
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
        // The added pixel is the line under the caption. The limit keeps the content from starting
        // below its own bottom in a window too low for a caption.
        content.top = std::min(content.bottom, l.caption.bottom + 1);
    }
    if (style.menu_bar) {
        // The bar is cut at the content's bottom, and one more row below it is left for the line
        // that paint_menu_bar draws.
        l.menu_bar = sane({content.left, content.top, content.right, std::min(content.bottom, content.top + metrics::cy_menu)});
        content.top = std::min(content.bottom, l.menu_bar.bottom + 1);
    }
    l.client = sane(content);
    return l;
}

Box client_box(const Box& window, const FrameStyle& style) { return layout_frame(window, style).client; }

// The reverse of layout_frame, growing the client area outwards. It matches as long as the window
// is large enough that no part had to be cut.
Box window_box_for_client(const Box& client, const FrameStyle& style) {
    const int f = frame_width(style);
    Box w = client.inset(-f, -f);
    // The bar's cy_caption - 2 rows and the line under it make cy_caption - 1; the line above the
    // bar is already in the frame width.
    if (style.caption) w.top -= metrics::cy_caption - 1;
    if (style.menu_bar) w.top -= metrics::cy_menu + 1;
    return w;
}

int menu_bar_item_width(std::string_view text) {
    // The width is that of the text as shown with its mnemonic, plus the padding on both sides.
    // paint_menu_bar starts the text after the same padding.
    return font().mnemonic_text_width(text) + 2 * menu_item_padding;
}

// Sets the items side by side in one row without wrapping. Items past the bar's right end still
// get boxes; painting cuts them off at the bar.
std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<std::string>& texts) {
    std::vector<Box> boxes;
    int x = menu_bar.left;
    for (const std::string& t : texts) {
        const int w = menu_bar_item_width(t);
        boxes.push_back({x, menu_bar.top, x + w, menu_bar.bottom});
        x += w;
    }
    return boxes;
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
    // layout_menu_bar returns one box for each text in the same order, so one index serves both
    // lists.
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
    // The shadow goes down first, one pixel right and down, so that the white bar and its outline
    // cover all but its edge.
    fb.fill(bar.offset(1, 1), scheme::button_shadow, clip);
    fb.fill(bar, vga::white, clip);
    fb.frame(bar, vga::black, clip);
    // The pressed look is an inversion of the finished box, so it has to come last.
    if (pressed) fb.invert(b, clip);
}

void paint_size_box(Framebuffer& fb, const Region& clip, const Box& b, bool up, bool down, bool pressed) {
    bevel(fb, clip, b, pressed);
    const int shift = pressed ? 1 : 0;
    // The bevel's shadow is 2 pixels wide on the right and its highlight 1 on the left, so the
    // centre is taken over a width less 2. A pressed box moves its mark one pixel right and down.
    const int cx = b.left + (b.width() - 2) / 2 + shift;
    const int top = b.top + shift;
    // Both arrows together are the mark on a maximized window's box. The first covers rows 3 to 6
    // and the second 9 to 12, with two rows between them.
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
    // In a window this small the marks from opposite corners would meet or cross, so none are
    // drawn.
    if (w.width() <= 2 * k + 1 || w.height() <= 2 * k + 1) return;
    // The second position mirrors the first: both marks lie k pixels in from their side, the -1
    // allowing for the excluded right edge.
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
    // Drawn in the row just below the caption box, the one that layout_frame skips before the
    // content begins.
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
        // An up arrow alone offers to maximize; a window that is maximized adds the down arrow.
        paint_size_box(fb, clip, cb.maximize_box, true, look.maximized, look.pressed == CaptionButton::maximize);
        fb.vline(cb.maximize_box.left - 1, cap.top, cap.bottom, scheme::window_frame, clip);
    }
    // Centred; a title too long for the bar starts at its left and is cut at its right.
    const int tw = font().text_width(look.title);
    // A title 60 wide in a bar of 100 starts 20 in. For a title wider than the bar the difference
    // is negative and the start stays at the left edge.
    const int x = cb.title.left + std::max(0, (cb.title.width() - tw) / 2);
    const int y = cap.top + (cap.height() - font().height()) / 2;
    // The clip is narrowed to the title's box, which keeps a long title from running over the
    // minimize and maximize boxes.
    font().draw_text(fb, x, y, look.title, caption_text_color(look.active), std::nullopt, clip_to(clip, cb.title));
}

void paint_menu_bar(Framebuffer& fb, const Region& clip, const FrameLook& look) {
    const Box& bar = look.menu_bar;
    if (bar.empty()) return;
    fb.fill(bar, scheme::menu, clip);
    fb.hline(bar.left, bar.right, bar.bottom, scheme::window_frame, clip);
    const Region inside = clip_to(clip, bar);
    for (std::size_t i = 0; i < look.menu_items.size(); ++i) {
        const MenuBarItem& item = look.menu_items[i];
        // A highlighted_item that is no index of the list, such as -1, lights nothing.
        const bool lit = static_cast<int>(i) == look.highlighted_item;
        if (lit) fb.fill(item.box, scheme::highlight, inside);
        // Gray goes before highlight: a grayed item that is lit gets the highlighted background
        // but keeps its gray text.
        const Color text = item.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
        const int y = item.box.top + (item.box.height() - font().height()) / 2;
        font().draw_mnemonic_text(fb, item.box.left + menu_item_padding, y, item.text, text, std::nullopt, inside);
    }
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
        // The band fills what lies between the two black lines. With f = 3 the outer line is at 0,
        // the band covers 1 and 2, and the border line follows at 3.
        fb.frame(w.inset(1, 1), band, clip, f - 1);
        // Must follow the band, which would otherwise paint over the marks.
        if (s.sizing_border) paint_corner_marks(fb, clip, w, f);
    }
    // A window without an outer band has f = 0, so this line runs along the window's own edge.
    if (has_border_line(s)) fb.frame(w.inset(f, f), scheme::window_frame, clip);
    paint_caption(fb, clip, look);
    paint_menu_bar(fb, clip, look);
}

// ---- Pop-up menus ----

namespace {

constexpr int kPopupLeftMargin = 14;   // room for the check mark
constexpr int kPopupRightMargin = 14;
constexpr int kPopupShortcutGap = 14;  // between the longest text and the shortcut column

// Splits an item at its first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the
// second part is empty. Both parts are views into the caller's text, which has to stay alive while
// they are used.
std::pair<std::string_view, std::string_view> split_shortcut(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

struct PopupColumns {
    int text = 0, shortcut = 0;
};

// Finds the widest text and the widest shortcut over the whole menu, so that the shortcuts line up
// in one column. popup_menu_box and paint_popup_menu both measure with it and have to be given the
// same items.
PopupColumns popup_columns(const std::vector<PopupItem>& items) {
    PopupColumns c;
    for (const PopupItem& it : items) {
        if (it.separator) continue;
        auto [main, shortcut] = split_shortcut(it.text);
        c.text = std::max(c.text, font().mnemonic_text_width(main));
        if (!shortcut.empty()) c.shortcut = std::max(c.shortcut, font().mnemonic_text_width(shortcut));
    }
    return c;
}

// The number of rows here sets the mark's height in paint_popup_menu, which centres it in the item
// by that height.
constexpr std::array<std::uint8_t, 7> kCheckMark = {0x02, 0x06, 0x8E, 0xDC, 0xF8, 0x70, 0x20};

}  // namespace

Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items) {
    const PopupColumns c = popup_columns(items);
    // The 2 is for the border lines at the sides. With a text of 60 and a shortcut of 40 the width
    // is 2 + 14 + 60 + 14 + 14 + 40 = 144; with no shortcuts in the menu it is 90.
    int w = 2 + kPopupLeftMargin + c.text + kPopupRightMargin;
    if (c.shortcut > 0) w += kPopupShortcutGap + c.shortcut;
    int h = 2;
    for (const PopupItem& it : items) h += it.separator ? popup_separator_height : popup_item_height;
    return {x, y, x + w, y + h};
}

std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items) {
    std::vector<Box> boxes;
    // The items start inside the border line. Their heights are chosen as in popup_menu_box, so in
    // a box from there the last one ends just above the bottom line.
    int y = box.top + 1;
    for (const PopupItem& it : items) {
        const int h = it.separator ? popup_separator_height : popup_item_height;
        boxes.push_back({box.left + 1, y, box.right - 1, y + h});
        y += h;
    }
    return boxes;
}

void paint_popup_menu(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<PopupItem>& items,
                      int highlighted) {
    fb.fill(box.inset(1, 1), scheme::menu, clip);
    fb.frame(box, scheme::window_frame, clip);
    // Limits the items to the inside of the border, so neither a highlight nor a long text can
    // paint over the frame.
    const Region inside = clip_to(clip, box.inset(1, 1));
    const PopupColumns cols = popup_columns(items);
    const std::vector<Box> boxes = layout_popup_menu(box, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PopupItem& it = items[i];
        const Box& b = boxes[i];
        if (it.separator) {
            // A separator is a single line near the middle of its low row. It skips the rest of
            // the loop, so it is not lit even if its index is the highlighted one.
            fb.hline(b.left, b.right, b.top + b.height() / 2 - 1, scheme::menu_text, inside);
            continue;
        }
        const bool lit = static_cast<int>(i) == highlighted;
        if (lit) fb.fill(b, scheme::highlight, inside);
        const Color text = it.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
        const int y = b.top + (b.height() - font().height()) / 2;
        if (it.checked) {
            const MonoBitmap mark{8, static_cast<int>(kCheckMark.size()), 1, kCheckMark.data()};
            // The mark lies in the left margin, which is kept free in each item whether checked or
            // not, so the texts stay aligned. It takes the text's colour and so follows gray and
            // highlight.
            fb.draw_mono(b.left + 3, b.top + (b.height() - mark.height) / 2, mark, text, std::nullopt, inside);
        }
        auto [main, shortcut] = split_shortcut(it.text);
        const int x = b.left + kPopupLeftMargin;
        font().draw_mnemonic_text(fb, x, y, main, text, std::nullopt, inside);
        if (!shortcut.empty())
            font().draw_mnemonic_text(fb, x + cols.text + kPopupShortcutGap, y, shortcut, text, std::nullopt, inside);
    }
}

// ---- Controls ----

void paint_push_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool is_default,
                       bool has_focus, bool pressed) {
    // A box this small has no room for a border and a face inside it, so nothing at all is
    // painted.
    if (box.width() < 4 || box.height() < 4) return;
    // The black border with its corner pixels left out, which rounds it; the default button's is doubled.
    fb.hline(box.left + 1, box.right - 1, box.top, scheme::window_frame, clip);
    fb.hline(box.left + 1, box.right - 1, box.bottom - 1, scheme::window_frame, clip);
    fb.vline(box.left, box.top + 1, box.bottom - 1, scheme::window_frame, clip);
    fb.vline(box.right - 1, box.top + 1, box.bottom - 1, scheme::window_frame, clip);
    Box face = box.inset(1, 1);
    // The second border of the default button takes a pixel from each side of the face, and is
    // left out if nothing would remain of the face.
    if (is_default && face.width() > 2 && face.height() > 2) {
        fb.frame(face, scheme::window_frame, clip);
        face = face.inset(1, 1);
    }
    bevel(fb, clip, face, pressed);
    const Region inside = clip_to(clip, face);
    const int tw = font().mnemonic_text_width(text);
    // The text moves one pixel right and down with the press, along with the change of the bevel.
    const int shift = pressed ? 1 : 0;
    const int x = face.left + (face.width() - tw) / 2 + shift;
    const int y = face.top + (face.height() - font().height()) / 2 + shift;
    font().draw_mnemonic_text(fb, x, y, text, scheme::button_text, std::nullopt, inside);
    // The focus rectangle hugs the text but stays off the bevel.
    const Box inside_bevel{face.left + 1, face.top + 1, face.right - 2, face.bottom - 2};
    // The rectangle reaches 2 pixels past the text on each side, but a long text cannot push it
    // over the highlight or the 2-pixel shadow.
    if (has_focus) fb.focus_rect(Box{x - 2, y, x + tw + 2, y + font().height()}.intersect(inside_bevel), clip);
}

// Splits text into lines at newlines and then by width. With characters 8 wide and a width of 40,
// "one two three" becomes "one", "two" and "three": "one t" fits, but the break goes back to the
// space. An empty paragraph gives an empty line, so blank lines keep their height and empty text
// gives one line.
std::vector<std::string> wrap_text(std::string_view text, int width, bool no_prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Lets text with CR LF line ends through without a stray carriage return at the end of
        // each paragraph.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Break at the last space that keeps the line inside the width; a word wider than the
        // width is broken where it reaches the edge. One pass per line, so long text stays cheap.
        while (true) {
            int w = 0;
            std::size_t i = 0, cut = 0;
            while (i < para.size()) {
                std::size_t step = 1;
                auto shown = static_cast<unsigned char>(para[i]);
                // An ampersand before another character is not shown itself, so the pair is
                // measured by the second character and stepped over as one. A single ampersand at
                // the very end counts as itself.
                if (!no_prefix && para[i] == '&' && i + 1 < para.size()) {
                    step = 2;
                    shown = static_cast<unsigned char>(para[i + 1]);
                }
                const int cw = font().char_width(shown);
                if (w + cw > width) break;
                w += cw;
                i += step;
                // Remembers the latest space with the text before it fitting; the line will be cut
                // there and the space left out.
                if (i < para.size() && para[i] == ' ') cut = i;
            }
            if (i >= para.size()) {
                lines.emplace_back(para);
                break;
            }
            // The text up to a space filled the width exactly, so the cut comes here and not at an
            // earlier space.
            if (para[i] == ' ') cut = i;
            // No space was found, so the word is cut at the edge. At least one character is taken
            // even when none fits; otherwise the loop would not end.
            if (cut == 0) cut = std::max<std::size_t>(i, 1);
            lines.emplace_back(para.substr(0, cut));
            para.remove_prefix(std::min(cut, para.size()));
            while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
            // Only spaces were left after the cut, and they make no line of their own.
            if (para.empty()) break;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

Size measure_text(std::string_view text, int max_width, bool no_prefix) {
    Size s;
    // Wraps with the function that paint_static_text uses, so a box of the measured size and the
    // same width limit holds the lines it will draw.
    for (const std::string& line : wrap_text(text, max_width, no_prefix)) {
        s.width = std::max(s.width, no_prefix ? font().text_width(line) : font().mnemonic_text_width(line));
        s.height += font().height();
    }
    return s;
}

void paint_static_text(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, Align align,
                       bool no_prefix, Color background) {
    fb.fill(box, background, clip);
    const Region inside = clip_to(clip, box);
    int y = box.top;
    for (const std::string& line : wrap_text(text, box.width(), no_prefix)) {
        // Lines that begin below the box are skipped, while one that begins inside and runs over
        // is cut by the clip.
        if (y >= box.bottom) break;
        // Measured the way the line is drawn, with ampersands as characters or as mnemonic marks;
        // otherwise centred and right-aligned lines would be off.
        const int w = no_prefix ? font().text_width(line) : font().mnemonic_text_width(line);
        int x = box.left;
        if (align == Align::center) x += (box.width() - w) / 2;
        if (align == Align::right) x = box.right - w;
        if (no_prefix) font().draw_text(fb, x, y, line, scheme::window_text, std::nullopt, inside);
        else font().draw_mnemonic_text(fb, x, y, line, scheme::window_text, std::nullopt, inside);
        y += font().height();
    }
}

void paint_edit_field(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, int selection_start,
                      int selection_end, bool has_focus) {
    fb.frame(box, scheme::window_frame, clip);
    const Box inner = box.inset(1, 1);
    fb.fill(inner, scheme::window, clip);
    const Region inside = clip_to(clip, inner);
    const int n = static_cast<int>(text.size());
    // The two ends may come in either order and beyond the text. A start of 7 and an end of 3 in a
    // text of 5 select from 3 to 5.
    int a = std::clamp(std::min(selection_start, selection_end), 0, n);
    int b = std::clamp(std::max(selection_start, selection_end), 0, n);
    // As in Windows, the selection shows only while the field has the focus.
    if (!has_focus) a = b = 0;
    // Text wider than the field scrolls left, so that the caret (the selection's end) shows.
    const int caret_at = font().text_width(text.substr(0, static_cast<std::size_t>(std::clamp(selection_end, 0, n))));
    const int room = inner.width() - 2 * edit_margin;
    // With room for 100 pixels and the caret at 120, the text moves 20 to the left, which puts the
    // caret at the right margin. Without the focus the text shows from its beginning.
    const int scroll = has_focus && caret_at > room ? caret_at - room : 0;
    const int x = inner.left + edit_margin - scroll;
    const int y = inner.top + std::max(0, (inner.height() - font().height()) / 2);
    const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
    // Draws the text in three pieces, before, in and after the selection. Each piece starts at the
    // pen position that the one before returned, so they must go in this order.
    int pen = font().draw_text(fb, x, y, text.substr(0, sa), scheme::window_text, std::nullopt, inside);
    pen = font().draw_text(fb, pen, y, text.substr(sa, sb - sa), scheme::highlight_text, scheme::highlight, inside);
    font().draw_text(fb, pen, y, text.substr(sb), scheme::window_text, std::nullopt, inside);
    // The caret shows only when nothing is selected. It inverts the pixels under it, so it has to
    // come after the text.
    if (has_focus && a == b) {
        const int caret = x + caret_at;
        fb.invert({caret, y, caret + metrics::cx_border, y + font().height()}, inside);
    }
}

// Counts whole rows only: a box 100 high with a font of 16 has 98 inside its border and shows 6
// items.
int list_box_visible_items(const Box& box) { return std::max(0, (box.height() - 2) / Font::system().height()); }

int list_box_item_at(const Box& box, int top_index, int item_count, int x, int y) {
    const Box inner = box.inset(1, 1);
    if (!inner.contains(x, y)) return -1;
    // Rows are counted from the first visible item: with a top_index of 10 and a font of 16, a
    // point 40 pixels below the inner edge is item 12.
    const int i = top_index + (y - inner.top) / font().height();
    // The empty space under the last item gives -1, the same as a point outside the box.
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
    // Goes on while a row begins inside the box, so a last row that fits only in part is drawn and
    // cut, though list_box_visible_items does not count it.
    for (int i = top_index, y = inner.top; i < static_cast<int>(items.size()) && y < inner.bottom; ++i, y += h) {
        const Box row{inner.left, y, inner.right, y + h};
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
                      Color background) {
    // Fills the whole box, including the place of the mark. The callers therefore call this first
    // and draw the mark afterwards.
    fb.fill(box, background, clip);
    const int x = box.left + check_mark_size + check_text_gap;
    const int y = box.top + (box.height() - font().height()) / 2;
    const Region inside = clip_to(clip, box);
    font().draw_mnemonic_text(fb, x, y, text, grayed ? scheme::gray_text : scheme::window_text, std::nullopt, inside);
    // One pixel wider than the text on each side, so the focus rectangle does not touch the
    // letters.
    return {x - 1, y, x + font().mnemonic_text_width(text) + 1, y + font().height()};
}

Box mark_box(const Box& box) {
    // The mark is centred on the box's height, as the text is, so the two stay level in a tall
    // box.
    const int top = box.top + (box.height() - check_mark_size) / 2;
    return {box.left, top, box.left + check_mark_size, top + check_mark_size};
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
    // Moves each 16-pixel row into the upper half of the 32-bit row that draw_mask32 takes: 0x0F00
    // becomes 0x0F000000.
    for (std::size_t i = 0; i < rows.size(); ++i) wide[i] = std::uint32_t{rows[i]} << 16;
    fb.draw_mask32(x, y, wide, static_cast<int>(rows.size()), color, clip);
}

}  // namespace

void paint_check_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                     bool has_focus, bool grayed, Color background) {
    const Box label = paint_marked_text(fb, clip, box, text, grayed, background);
    const Box m = mark_box(box);
    fb.fill(m.inset(1, 1), scheme::window, clip);
    fb.frame(m, grayed ? scheme::gray_text : scheme::window_frame, clip);
    if (checked) {
        // The cross of a checked box, corner to corner inside the frame.
        for (int i = 0; i < m.width() - 2; ++i) {
            // The two strokes run down together from the top corners of the inside; at i = 0 they
            // set its top left and top right pixels.
            fb.set_pixel(m.left + 1 + i, m.top + 1 + i, scheme::window_text, clip);
            fb.set_pixel(m.right - 2 - i, m.top + 1 + i, scheme::window_text, clip);
        }
    }
    // The label's box follows the text's length and can be wider than the control, so it is cut to
    // the control's box.
    if (has_focus) fb.focus_rect(label.intersect(box), clip);
}

void paint_radio_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                        bool has_focus, bool grayed, Color background) {
    const Box label = paint_marked_text(fb, clip, box, text, grayed, background);
    const Box m = mark_box(box);
    // The inside, the ring and then the dot share one origin and are laid over each other, so the
    // dot has to come last.
    draw_rows16(fb, clip, m.left, m.top, kRadioInside, scheme::window);
    draw_rows16(fb, clip, m.left, m.top, kRadioRing, grayed ? scheme::gray_text : scheme::window_frame);
    if (checked) draw_rows16(fb, clip, m.left, m.top, kRadioDot, scheme::window_text);
    if (has_focus) fb.focus_rect(label.intersect(box), clip);
}

void paint_group_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, Color background) {
    // The top line lies half a text height down, so that the title stands across it.
    const int line_y = box.top + font().height() / 2;
    fb.frame({box.left, line_y, box.right, box.bottom}, scheme::window_frame, clip);
    if (text.empty()) return;
    const int x = box.left + 8;
    const int w = font().mnemonic_text_width(text);
    // Clears the top line behind the title, with 2 pixels to spare on each side. A long title's
    // gap stops 2 pixels before the right edge, which leaves the frame's corner whole.
    fb.fill({x - 2, box.top, std::min(box.right - 2, x + w + 2), box.top + font().height()}, background, clip);
    font().draw_mnemonic_text(fb, x, box.top, text, scheme::window_text, std::nullopt, clip_to(clip, box));
}

Box combo_button_box(const Box& box) {
    // In a box narrower than a scroll bar the button takes the whole width and does not reach out
    // past the left side.
    return {std::max(box.left, box.right - metrics::cx_vscroll), box.top, box.right, box.bottom};
}

void paint_combo_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool has_focus,
                     bool button_pressed) {
    const Box button = combo_button_box(box);
    const Box field{box.left, box.top, button.left + 1, box.bottom};  // the two share a border line
    fb.frame(field, scheme::window_frame, clip);
    const Box inner = field.inset(1, 1);
    fb.fill(inner, scheme::window, clip);
    const int y = inner.top + std::max(0, (inner.height() - font().height()) / 2);
    const Region inside = clip_to(clip, inner);
    if (has_focus) {
        // The chosen text of a focused drop-down list shows selected.
        const Box lit{inner.left + 1, y, inner.left + 3 + font().text_width(text) + 2, y + font().height()};
        // The fill must come before the text and the focus rectangle, which are drawn on top of
        // it.
        fb.fill(lit, scheme::highlight, inside);
        font().draw_text(fb, inner.left + edit_margin + 1, y, text, scheme::highlight_text, std::nullopt, inside);
        fb.focus_rect(lit, inside);
    } else {
        font().draw_text(fb, inner.left + edit_margin + 1, y, text, scheme::window_text, std::nullopt, inside);
    }
    fb.frame(button, scheme::window_frame, clip);
    const Box face = button.inset(1, 1);
    bevel(fb, clip, face, button_pressed);
    // A down arrow over a bar: the mark of a list that drops down.
    const int shift = button_pressed ? 1 : 0;
    const int cx = face.left + (face.width() - 2) / 2 + shift;
    const int top = face.top + (face.height() - 7) / 2 + shift;
    // The arrow takes four rows, the fifth stays empty, and the bar below is 7 pixels wide like
    // the arrow's top row.
    triangle(fb, clip, cx, top, 4, false);
    fb.hline(cx - 3, cx + 4, top + 5, vga::black, clip);
}

// Splits the bar into two arrows with the track between them and places the thumb on the track.
// paint_scroll_bar draws from this result.
ScrollLayout layout_scroll_bar(const Box& box, bool vertical, const ScrollState& state) {
    ScrollLayout l;
    const int length = vertical ? box.height() : box.width();
    // Arrows are square, unless the bar is too short for two squares, when they share it.
    const int arrow = std::min(vertical ? metrics::cy_vscroll : metrics::cx_hscroll, length / 2);
    if (vertical) {
        l.back_arrow = {box.left, box.top, box.right, box.top + arrow};
        l.forward_arrow = {box.left, box.bottom - arrow, box.right, box.bottom};
        l.track = sane({box.left, box.top + arrow, box.right, box.bottom - arrow});
    } else {
        l.back_arrow = {box.left, box.top, box.left + arrow, box.bottom};
        l.forward_arrow = {box.right - arrow, box.top, box.right, box.bottom};
        l.track = sane({box.left + arrow, box.top, box.right - arrow, box.bottom});
    }
    const int thumb = vertical ? metrics::cy_vthumb : metrics::cx_hthumb;
    const int track_length = vertical ? l.track.height() : l.track.width();
    // A disabled bar, or a track shorter than the thumb, returns with the thumb unset, and
    // paint_scroll_bar then draws none. The division by range below relies on an enabled state
    // having max above min.
    if (!state.enabled() || track_length < thumb) return l;
    const long range = static_cast<long>(state.max) - state.min;
    // A position outside the range is moved to the nearer end, so the thumb cannot leave the
    // track.
    const long pos = std::clamp<long>(static_cast<long>(state.pos) - state.min, 0, range);
    // The thumb's top can travel the track's length less its own. With a track of 100, a thumb of
    // 16 and position 25 of 0 to 50, that is 25 * 84 / 50 = 42. Multiplying first keeps the
    // division from losing the fraction early.
    const int offset = static_cast<int>(pos * (track_length - thumb) / range);
    l.thumb = vertical ? Box{l.track.left, l.track.top + offset, l.track.right, l.track.top + offset + thumb}
                       : Box{l.track.left + offset, l.track.top, l.track.left + offset + thumb, l.track.bottom};
    return l;
}

void paint_scroll_bar(Framebuffer& fb, const Region& clip, const Box& box, bool vertical, const ScrollState& state) {
    const ScrollLayout l = layout_scroll_bar(box, vertical, state);
    fb.fill(l.track, scheme::scroll_bar, clip);
    fb.frame(box, scheme::window_frame, clip);
    const Color arrow_color = state.enabled() ? vga::black : scheme::gray_text;
    for (const Box* a : {&l.back_arrow, &l.forward_arrow}) {
        if (a->empty()) continue;
        fb.frame(*a, scheme::window_frame, clip);
        const Box face = a->inset(1, 1);
        bevel(fb, clip, face, false);
        // The loop goes over the addresses of the two arrows, so comparing the address tells which
        // one this is and which way its triangle points.
        const bool back = a == &l.back_arrow;
        if (vertical) {
            triangle(fb, clip, face.left + (face.width() - 2) / 2, face.top + (face.height() - 2) / 2 - 2, 4, back,
                     arrow_color);
        } else {
            side_triangle(fb, clip, face.left + (face.width() - 2) / 2 - 2, face.top + (face.height() - 2) / 2, 4, back,
                          arrow_color);
        }
    }
    if (!l.thumb.empty()) {
        fb.frame(l.thumb, scheme::window_frame, clip);
        bevel(fb, clip, l.thumb.inset(1, 1), false);
    }
}

// ---- Icons ----

namespace {

// The application icon, 32 by 32: a window with its caption, menu bar and lines of text.
constexpr const char* kApplicationIcon[32] = {
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".KGGGGGGKBBBBBBBBBBBBBBBBBBBBK..",
    ".KGGGGGGKBBBBBBBBBBBBBBBBBBBBKDD",
    ".KGWWWWGKBBBBBBBBBBBBBBBBBBBBKDD",
    ".KGGGGGGKBBBBBBBBBBBBBBBBBBBBKDD",
    ".KGGGGGGKBBBBBBBBBBBBBBBBBBBBKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWKKKKKWWKKKKKWWKKKKWWWWWWWKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCCCCWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCCCCCWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    "...DDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "...DDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "................................",
};

// Any colour that the icon does not use marks its transparent pixels.
constexpr Color kTransparent = 0x01000000u;

const PixelBlock& application_icon() {
    // Built once, on the first call, and shared by later ones. The pixels go in row by row from
    // the top, so the table's rows and columns have to match cy_icon and cx_icon.
    static const PixelBlock icon = [] {
        PixelBlock b{{0, 0, metrics::cx_icon, metrics::cy_icon}, {}};
        for (const char* row : kApplicationIcon)
            for (int x = 0; x < metrics::cx_icon; ++x) {
                switch (row[x]) {
                    case 'K': b.pixels.push_back(vga::black); break;
                    case 'W': b.pixels.push_back(vga::white); break;
                    case 'G': b.pixels.push_back(vga::light_gray); break;
                    case 'D': b.pixels.push_back(vga::dark_gray); break;
                    // 'B' is dark blue in this picture, whereas Icon::from_rows reads the same
                    // letter as the bright blue.
                    case 'B': b.pixels.push_back(vga::dark_blue); break;
                    case 'C': b.pixels.push_back(vga::dark_cyan); break;
                    default: b.pixels.push_back(kTransparent); break;
                }
            }
        return b;
    }();
    return icon;
}

constexpr int kIconTitleGap = 2;
constexpr int kIconTitlePadding = 2;

}  // namespace

Box icon_title_box(int x, int y, std::string_view title) {
    // The padding is counted on both sides, and paint_icon starts the text after the left one. For
    // a text of 60 the box is 64 wide, so under a 32-pixel icon at x = 100 it starts at 84.
    const int w = font().text_width(title) + 2 * kIconTitlePadding;
    // Centred under the icon, but never past the screen's left edge, where the first icon sits.
    const int left = std::max(0, x + metrics::cx_icon / 2 - w / 2);
    const int top = y + metrics::cy_icon + kIconTitleGap;
    return {left, top, left + w, top + font().height()};
}

void paint_icon(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active) {
    fb.blit(x, y, application_icon(), kTransparent, clip);
    // Without a title there is no bar either; otherwise an empty one, as wide as the padding,
    // would be painted.
    if (title.empty()) return;
    const Box t = icon_title_box(x, y, title);
    // An inactive title is laid on the desktop's colour, so its text stands on a plain ground
    // whatever was there before.
    fb.fill(t, active ? scheme::active_caption : scheme::desktop, clip);
    font().draw_text(fb, t.left + kIconTitlePadding, t.top, title,
                     active ? scheme::caption_text : scheme::window_text, std::nullopt, clip);
}

}  // namespace win16::look
