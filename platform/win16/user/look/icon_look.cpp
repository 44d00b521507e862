// The titles of minimized windows.
#include "user/look/icon_look.h"

#include "user/look/drawing.h"
#include "user/look/text_look.h"

#include <algorithm>

namespace win16::look {

namespace {

constexpr int kIconTitleGap = 2;      // between the icon and its title
constexpr int kIconTitlePadding = 2;  // the coloured margin left and right of the text

const Font& title_font() { return Font::small(); }

// Lines at most this wide leave a pixel between the titles of neighbouring icons.
int wrap_width() { return metrics::cx_icon_spacing - 2 * kIconTitlePadding - 1; }

int widest(const std::vector<std::string>& lines) {
    int w = 0;
    for (const std::string& l : lines) w = std::max(w, title_font().text_width(l));
    return w;
}

}  // namespace

Box icon_title_box(int x, int y, std::string_view title) {
    const std::vector<std::string> lines = wrap_text(title_font(), title, wrap_width(), true);
    if (lines.empty()) return {};
    const int w = widest(lines) + 2 * kIconTitlePadding;
    // Centred under the icon, but never past the screen's left edge, where the first icon sits.
    const int left = std::max(0, x + metrics::cx_icon / 2 - w / 2);
    const int top = y + metrics::cy_icon + kIconTitleGap;
    return {left, top, left + w, top + int(lines.size()) * title_font().height()};
}

void paint_icon_title(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active) {
    const Box box = icon_title_box(x, y, title);
    if (box.empty()) return;
    fb.fill(box, active ? scheme::active_caption : scheme::desktop, clip);
    const Color ink = active ? scheme::caption_text : scheme::window_text;
    int top = box.top;
    for (const std::string& line : wrap_text(title_font(), title, wrap_width(), true)) {
        // Each line centred in the box.
        const int left = box.left + (box.width() - title_font().text_width(line)) / 2;
        title_font().draw_text(fb, left, top, line, ink, std::nullopt, clip);
        top += title_font().height();
    }
}

}  // namespace win16::look
