// How menus look: the menu bar's items and the pop-up menus.
#include "user/look/menu_look.h"

#include "user/look/drawing.h"

#include <algorithm>
#include <array>

namespace win16::look {

// ---- The menu bar ----

int menu_bar_item_width(std::string_view text) {
    // Strips the '&' markers before measuring, so the width is that of the text as drawn, with the
    // padding once on each side.
    return font().mnemonic_text_width(text) + 2 * menu_item_padding;
}

namespace {

// A negative picture_width marks a text entry; zero still counts as a picture and leaves just the
// padding, 14 pixels.
int entry_width(const MenuBarEntry& e) {
    return e.picture_width >= 0 ? e.picture_width + 2 * menu_item_padding : menu_bar_item_width(e.text);
}

// The items' boxes, lines from the bar's top; each line as high as a one-line bar.
std::vector<Box> place_bar_items(const Box& bar, const std::vector<MenuBarEntry>& entries, int& lines) {
    std::vector<Box> boxes;
    const int height = metrics::cy_menu;
    int x = bar.left, y = bar.top;
    // `help` equal to entries.size() means that no help item has been met on the current line, so
    // the test in end_line fails and nothing moves.
    std::size_t line_start = 0, help = entries.size();
    lines = 1;
    // The items from the help item to the line's end move to its right end.
    auto end_line = [&](std::size_t end) {
        if (help < end && !boxes.empty()) {
            // All items from the help item on move by the same amount, so they stay side by side.
            // With bar.right at 300 and a last box ending at 150, each moves 150 to the right. The
            // max keeps an item wider than the bar from being pulled left over its neighbours.
            const int shift = std::max(0, bar.right - boxes[end - 1].right);
            for (std::size_t i = help; i < end; ++i) boxes[i] = boxes[i].offset(shift, 0);
        }
        help = entries.size();
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int w = entry_width(entries[i]);
        // The first item of a line stays there even when it is wider than the bar; moving it down
        // would gain no room and would leave an empty line. On a bar of 200, widths 60, 70 and 80
        // put the third on a second line, since 130 + 80 passes 200.
        const bool fits = x + w <= bar.right || i == line_start;
        if (i > line_start && (entries[i].line_break || !fits)) {
            // The finished line must be closed before x and line_start change and before item i
            // can become the help item, because item i already belongs to the new line.
            end_line(i);
            x = bar.left, y += height, ++lines;
            line_start = i;
        }
        // The first help item on a line decides where the shifted group starts; later ones on that
        // line are inside the group anyway.
        if (entries[i].help && help == entries.size()) help = i;
        boxes.push_back({x, y, x + w, y + height});
        x += w;
    }
    end_line(entries.size());
    return boxes;
}

}  // namespace

// Places texts in a single row and never wraps, so boxes can run past the bar's right edge when
// the texts are too wide.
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

std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<MenuBarEntry>& entries) {
    int lines = 1;
    std::vector<Box> boxes = place_bar_items(menu_bar, entries, lines);
    // A bar of one line: its items as high as the bar, however high layout_frame made it.
    if (lines == 1)
        for (Box& b : boxes) b.top = menu_bar.top, b.bottom = menu_bar.bottom;
    return boxes;
}

// Runs the same placement as layout_menu_bar and drops the boxes, so the count can't disagree with
// the later layout. An empty list still gives 1, and a negative width is treated as 0, which puts
// each item on its own line.
int menu_bar_lines(int width, const std::vector<MenuBarEntry>& entries) {
    int lines = 1;
    place_bar_items({0, 0, std::max(width, 0), metrics::cy_menu}, entries, lines);
    return lines;
}

void paint_menu_bar(Framebuffer& fb, const Region& clip, const Box& bar, const std::vector<MenuBarItem>& items,
                    int highlighted) {
    if (bar.empty()) return;
    fb.fill(bar, scheme::menu, clip);
    // This row lies just below the bar, so it is drawn with the caller's clip; `inside` would cut
    // it off.
    fb.hline(bar.left, bar.right, bar.bottom, scheme::window_frame, clip);
    const Region inside = clip_to(clip, bar);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuBarItem& item = items[i];
        const bool lit = static_cast<int>(i) == highlighted;
        if (lit) fb.fill(item.box, scheme::highlight, inside);
        // Gray wins over the highlight for the text colour, though a grayed item that is
        // highlighted still gets the highlight background.
        const Color text = item.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
        if (const auto& p = item.picture) {
            const std::vector<Color>& colours = lit ? p->lit_colours : p->colours;
            const int y = item.box.top + (item.box.height() - p->height) / 2;
            // Clipped to the item's own box as well, so a picture taller than the line can't spill
            // onto the items above or below.
            fb.draw_indexed(item.box.left + menu_item_padding, y, p->width, p->height, p->pixels.data(), p->width, colours,
                            clip_to(inside, item.box));
            continue;
        }
        const int y = item.box.top + (item.box.height() - font().height()) / 2;
        font().draw_mnemonic_text(fb, item.box.left + menu_item_padding, y, item.text, text, std::nullopt, inside);
    }
}

// ---- Pop-up menus ----

namespace {

constexpr int kPopupLeftMargin = popup_check_margin;
constexpr int kPopupRightMargin = 14;
constexpr int kPopupShortcutGap = 14;  // between the longest text and the shortcut column
constexpr int kColumnLine = 2;         // MF_MENUBARBREAK's line between columns, with its gap

// Splits at the first tab. Both views point into the caller's text, which must outlive them; a tab
// at the very end gives an empty shortcut, the same as no tab.
std::pair<std::string_view, std::string_view> split_shortcut(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// One column of a pop-up: its items [first, last), where it starts, its width and the widths of
// its texts and shortcuts.
struct PopupColumn {
    std::size_t first = 0, last = 0;
    int left = 0, width = 0, text = 0, shortcut = 0, height = 0;
    bool line = false;  // a line on its left
};

int item_height(const PopupItem& it) {
    if (it.separator) return popup_separator_height;
    // The default height of -1 counts as 0, so an item whose size has not been set takes no room
    // instead of pulling the next one up.
    return it.content == PopupItem::Content::Text ? popup_item_height : std::max(it.height, 0);
}

// The columns side by side from `left`, each starting at an item with a column break.
std::vector<PopupColumn> popup_columns(int left, const std::vector<PopupItem>& items) {
    std::vector<PopupColumn> columns;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PopupItem& it = items[i];
        // A break on the first item is ignored, as it would only leave an empty column before it.
        if (columns.empty() || (it.column_break && i > 0)) {
            PopupColumn c;
            c.first = i;
            c.line = !columns.empty() && it.column_line;
            columns.push_back(c);
        }
        PopupColumn& c = columns.back();
        c.last = i + 1;
        c.height += item_height(it);
        // A separator adds height but never widens its column; it spans whatever width the other
        // items give.
        if (it.separator) continue;
        if (it.content != PopupItem::Content::Text) {
            c.width = std::max(c.width, kPopupLeftMargin + std::max(it.width, 0));  // the check mark's room beside it
            continue;
        }
        auto [main, shortcut] = split_shortcut(it.text);
        c.text = std::max(c.text, font().mnemonic_text_width(main));
        if (!shortcut.empty()) c.shortcut = std::max(c.shortcut, font().mnemonic_text_width(shortcut));
    }
    int x = left;
    for (PopupColumn& c : columns) {
        // With a longest text of 60 and a widest shortcut of 40 this is 14 + 60 + 14 + 14 + 40 =
        // 142; without shortcuts it is 88.
        int texts = kPopupLeftMargin + c.text + kPopupRightMargin + (c.shortcut > 0 ? kPopupShortcutGap + c.shortcut : 0);
        c.width = std::max(c.width, texts);
        // The line's room comes before the column's left edge, so the painter finds the line at
        // left - kColumnLine, outside the item boxes.
        if (c.line) x += kColumnLine;
        c.left = x;
        x += c.width;
    }
    return columns;
}

constexpr std::array<std::uint8_t, check_mark_height> kCheckMark = {0x02, 0x06, 0x8E, 0xDC, 0xF8, 0x70, 0x20};

}  // namespace

// The height follows the tallest column, plus one border pixel at each edge. Two text items in a
// column 88 wide give a box of 90 by 38. With no items the margins alone set the width, and the
// box is 30 by 2.
Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items) {
    const std::vector<PopupColumn> columns = popup_columns(x + 1, items);
    int right = x + 1, h = 0;
    for (const PopupColumn& c : columns) right = c.left + c.width, h = std::max(h, c.height);
    if (columns.empty()) right = x + 1 + kPopupLeftMargin + kPopupRightMargin;
    return {x, y, right + 1, y + h + 2};
}

std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items) {
    std::vector<Box> boxes;
    const std::vector<PopupColumn> columns = popup_columns(box.left + 1, items);
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const PopupColumn& c = columns[n];
        // The last column reaches the menu's right edge, which may be wider than its items.
        const int right = n + 1 == columns.size() ? box.right - 1 : c.left + c.width;
        int y = box.top + 1;
        for (std::size_t i = c.first; i < c.last; ++i) {
            const int h = item_height(items[i]);
            // Columns hold consecutive runs of items, so the boxes come out in item order and
            // boxes[i] belongs to items[i], which paint_popup_menu relies on.
            boxes.push_back({c.left, y, right, y + h});
            y += h;
        }
    }
    return boxes;
}

void paint_popup_menu(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<PopupItem>& items,
                      int highlighted) {
    fb.fill(box.inset(1, 1), scheme::menu, clip);
    fb.frame(box, scheme::window_frame, clip);
    const Region inside = clip_to(clip, box.inset(1, 1));
    const std::vector<PopupColumn> columns = popup_columns(box.left + 1, items);
    const std::vector<Box> boxes = layout_popup_menu(box, items);
    for (const PopupColumn& c : columns) {
        if (c.line) fb.vline(c.left - kColumnLine, box.top + 1, box.bottom - 1, scheme::menu_text, inside);
        for (std::size_t i = c.first; i < c.last; ++i) {
            const PopupItem& it = items[i];
            const Box& b = boxes[i];
            if (it.separator) {
                // In a separator 8 pixels high the line falls on row 3 from its top.
                fb.hline(b.left, b.right, b.top + b.height() / 2 - 1, scheme::menu_text, inside);
                continue;
            }
            // An owner-drawn item is the owner's to paint, highlight and check mark included.
            if (it.content == PopupItem::Content::Owner) continue;
            const bool lit = static_cast<int>(i) == highlighted;
            // A highlighted picture item gets no fill here, which is why its check mark and arrow
            // below keep the menu text colour instead of the highlighted one.
            if (lit && it.content == PopupItem::Content::Text) fb.fill(b, scheme::highlight, inside);
            const Color text = it.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
            if (it.checked && !it.own_marks) {
                const MonoBitmap mark{check_mark_width, check_mark_height, 1, kCheckMark.data()};
                const Color ink = it.content == PopupItem::Content::Text ? text : scheme::menu_text;
                fb.draw_mono(b.left + 3, b.top + (b.height() - mark.height) / 2, mark, ink, std::nullopt, inside);
            }
            if (it.cascade) {  // a solid triangle pointing right, in the right margin
                const int cx = b.right - kPopupRightMargin + 4, cy = b.top + b.height() / 2;
                const Color ink = it.content == PopupItem::Content::Text ? text : scheme::menu_text;
                // Each step right trims a pixel at both ends, so the four columns are 7, 5, 3 and
                // 1 pixels high, centred on row cy.
                for (int k = 0; k < 4; ++k) fb.vline(cx + k, cy - 3 + k, cy + 4 - k, ink, inside);
            }
            // A picture item ends here with just its mark and arrow drawn; its picture is not
            // painted by this function.
            if (it.content != PopupItem::Content::Text) continue;
            const int y = b.top + (b.height() - font().height()) / 2;
            auto [main, shortcut] = split_shortcut(it.text);
            const int x = b.left + kPopupLeftMargin;
            font().draw_mnemonic_text(fb, x, y, main, text, std::nullopt, inside);
            // Uses the column's longest text, not this item's, so that all shortcuts in the column
            // start at the same x.
            if (!shortcut.empty())
                font().draw_mnemonic_text(fb, x + c.text + kPopupShortcutGap, y, shortcut, text, std::nullopt, inside);
        }
    }
}

}  // namespace win16::look
