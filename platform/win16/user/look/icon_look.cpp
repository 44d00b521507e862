// The icons of minimized windows and their titles.
#include "user/look/icon_look.h"

#include "user/look/drawing.h"

#include <algorithm>

namespace win16::look {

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
    static const PixelBlock icon = [] {
        PixelBlock b{{0, 0, metrics::cx_icon, metrics::cy_icon}, {}};
        for (const char* row : kApplicationIcon)
            for (int x = 0; x < metrics::cx_icon; ++x) {
                switch (row[x]) {
                    case 'K': b.pixels.push_back(vga::black); break;
                    case 'W': b.pixels.push_back(vga::white); break;
                    case 'G': b.pixels.push_back(vga::light_gray); break;
                    case 'D': b.pixels.push_back(vga::dark_gray); break;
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
    const int w = font().text_width(title) + 2 * kIconTitlePadding;
    // Centred under the icon, but never past the screen's left edge, where the first icon sits.
    const int left = std::max(0, x + metrics::cx_icon / 2 - w / 2);
    const int top = y + metrics::cy_icon + kIconTitleGap;
    return {left, top, left + w, top + font().height()};
}

void paint_icon(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active) {
    fb.blit(x, y, application_icon(), kTransparent, clip);
    if (title.empty()) return;
    const Box t = icon_title_box(x, y, title);
    fb.fill(t, active ? scheme::active_caption : scheme::desktop, clip);
    font().draw_text(fb, t.left + kIconTitlePadding, t.top, title,
                     active ? scheme::caption_text : scheme::window_text, std::nullopt, clip);
}

}  // namespace win16::look
