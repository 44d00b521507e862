// The layout of a message box.
#include "message_box_layout.h"

#include "look.h"
#include "metrics.h"

#include <algorithm>

namespace win16 {

namespace {

constexpr int kMargin = 16;    // around the contents, and between the icon and the text
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 12;  // between buttons, and under the row

}  // namespace

MessageBoxLayout layout_message_box(const Font& font, std::string_view text, std::string_view title,
                                    const std::vector<int>& button_widths, bool with_icon, const Box& screen) {
    MessageBoxLayout l;
    int row_w = 0;
    for (int w : button_widths) row_w += w;
    row_w += int(std::max<std::size_t>(button_widths.size(), 1) - 1) * kButtonGap;

    const int text_left = with_icon ? kMargin + metrics::cx_icon + kMargin : kMargin;
    const look::Size size = look::measure_text(text, screen.width() * 3 / 4 - (text_left - kMargin), true);
    // The contents are as tall as the text, or the icon when that is taller; a short text stands
    // in the middle of the icon's height.
    const int text_h = std::max(size.height, font.height());
    const int content_h = with_icon ? std::max(text_h, metrics::cy_icon) : text_h;
    l.width = std::max({text_left + size.width + kMargin, row_w + 2 * kMargin, font.text_width(title) + 48});
    l.width = std::min(l.width, screen.width() - 16);
    l.height = kMargin + content_h + kMargin + kButtonHeight + kButtonGap;
    if (with_icon) {
        l.icon = {kMargin, kMargin, kMargin + metrics::cx_icon, kMargin + metrics::cy_icon};
        const int top = kMargin + (content_h - text_h) / 2;
        l.text = {text_left, top, l.width - kMargin, top + text_h};
        l.text_centred = false;
    } else {
        l.text = {kMargin, kMargin, l.width - kMargin, kMargin + text_h};
    }
    int x = (l.width - row_w) / 2;
    const int y = l.height - kButtonGap - kButtonHeight;
    for (int w : button_widths) {
        l.buttons.push_back({x, y, x + w, y + kButtonHeight});
        x += w + kButtonGap;
    }
    return l;
}

}  // namespace win16
