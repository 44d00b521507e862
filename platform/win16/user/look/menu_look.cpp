// How menus look: the menu bar's items and the pop-up menus.
#include "user/look/menu_look.h"

#include "user/look/drawing.h"

#include <algorithm>
#include <array>

namespace win16::look {

// ---- The menu bar ----

int menu_bar_item_width(std::string_view text) {
    return font().mnemonic_text_width(text) + 2 * menu_item_padding;
}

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

void paint_menu_bar(Framebuffer& fb, const Region& clip, const Box& bar, const std::vector<MenuBarItem>& items,
                    int highlighted) {
    if (bar.empty()) return;
    fb.fill(bar, scheme::menu, clip);
    fb.hline(bar.left, bar.right, bar.bottom, scheme::window_frame, clip);
    const Region inside = clip_to(clip, bar);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuBarItem& item = items[i];
        const bool lit = static_cast<int>(i) == highlighted;
        if (lit) fb.fill(item.box, scheme::highlight, inside);
        const Color text = item.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
        const int y = item.box.top + (item.box.height() - font().height()) / 2;
        font().draw_mnemonic_text(fb, item.box.left + menu_item_padding, y, item.text, text, std::nullopt, inside);
    }
}

// ---- Pop-up menus ----

namespace {

constexpr int kPopupLeftMargin = 14;   // room for the check mark
constexpr int kPopupRightMargin = 14;
constexpr int kPopupShortcutGap = 14;  // between the longest text and the shortcut column

std::pair<std::string_view, std::string_view> split_shortcut(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

struct PopupColumns {
    int text = 0, shortcut = 0;
};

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

constexpr std::array<std::uint8_t, 7> kCheckMark = {0x02, 0x06, 0x8E, 0xDC, 0xF8, 0x70, 0x20};

}  // namespace

Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items) {
    const PopupColumns c = popup_columns(items);
    int w = 2 + kPopupLeftMargin + c.text + kPopupRightMargin;
    if (c.shortcut > 0) w += kPopupShortcutGap + c.shortcut;
    int h = 2;
    for (const PopupItem& it : items) h += it.separator ? popup_separator_height : popup_item_height;
    return {x, y, x + w, y + h};
}

std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items) {
    std::vector<Box> boxes;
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
    const Region inside = clip_to(clip, box.inset(1, 1));
    const PopupColumns cols = popup_columns(items);
    const std::vector<Box> boxes = layout_popup_menu(box, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PopupItem& it = items[i];
        const Box& b = boxes[i];
        if (it.separator) {
            fb.hline(b.left, b.right, b.top + b.height() / 2 - 1, scheme::menu_text, inside);
            continue;
        }
        const bool lit = static_cast<int>(i) == highlighted;
        if (lit) fb.fill(b, scheme::highlight, inside);
        const Color text = it.grayed ? scheme::gray_text : lit ? scheme::highlight_text : scheme::menu_text;
        const int y = b.top + (b.height() - font().height()) / 2;
        if (it.checked) {
            const MonoBitmap mark{8, static_cast<int>(kCheckMark.size()), 1, kCheckMark.data()};
            fb.draw_mono(b.left + 3, b.top + (b.height() - mark.height) / 2, mark, text, std::nullopt, inside);
        }
        auto [main, shortcut] = split_shortcut(it.text);
        const int x = b.left + kPopupLeftMargin;
        font().draw_mnemonic_text(fb, x, y, main, text, std::nullopt, inside);
        if (!shortcut.empty())
            font().draw_mnemonic_text(fb, x + cols.text + kPopupShortcutGap, y, shortcut, text, std::nullopt, inside);
    }
}

}  // namespace win16::look
