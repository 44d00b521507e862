// The colours of the screen: the 16 of the VGA palette and the Windows 3.1 default colour scheme.
#pragma once

#include <cstdint>

namespace win16 {

// 0x00RRGGBB.
using Color = std::uint32_t;

constexpr Color rgb(unsigned r, unsigned g, unsigned b) {
    return static_cast<Color>(((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu));
}
constexpr unsigned red_of(Color c) { return (c >> 16) & 0xFFu; }
constexpr unsigned green_of(Color c) { return (c >> 8) & 0xFFu; }
constexpr unsigned blue_of(Color c) { return c & 0xFFu; }

// The VGA palette in its hardware order, which is the order of Windows' 16 fixed colours.
namespace vga {
inline constexpr Color black = rgb(0, 0, 0);
inline constexpr Color dark_blue = rgb(0, 0, 128);
inline constexpr Color dark_green = rgb(0, 128, 0);
inline constexpr Color dark_cyan = rgb(0, 128, 128);
inline constexpr Color dark_red = rgb(128, 0, 0);
inline constexpr Color dark_magenta = rgb(128, 0, 128);
inline constexpr Color dark_yellow = rgb(128, 128, 0);
inline constexpr Color light_gray = rgb(192, 192, 192);
inline constexpr Color dark_gray = rgb(128, 128, 128);
inline constexpr Color blue = rgb(0, 0, 255);
inline constexpr Color green = rgb(0, 255, 0);
inline constexpr Color cyan = rgb(0, 255, 255);
inline constexpr Color red = rgb(255, 0, 0);
inline constexpr Color magenta = rgb(255, 0, 255);
inline constexpr Color yellow = rgb(255, 255, 0);
inline constexpr Color white = rgb(255, 255, 255);

inline constexpr Color palette[16] = {black, dark_blue, dark_green, dark_cyan, dark_red, dark_magenta,
                                      dark_yellow, light_gray, dark_gray, blue, green, cyan,
                                      red, magenta, yellow, white};

// What inverting a pixel gives on the 4-bit VGA screen: the complement in the palette (light gray
// and dark gray swap, dark blue turns yellow), and the plain RGB complement for any other colour.
constexpr Color inverted(Color c) {
    constexpr Color pairs[8][2] = {{black, white},     {dark_red, cyan},   {dark_green, magenta},
                                   {dark_yellow, blue}, {dark_blue, yellow}, {dark_magenta, green},
                                   {dark_cyan, red},   {light_gray, dark_gray}};
    for (const auto& p : pairs) {
        if (c == p[0]) return p[1];
        if (c == p[1]) return p[0];
    }
    return c ^ 0x00FFFFFFu;
}
}  // namespace vga

// The "Windows Default" scheme of Control Panel, one constant per COLOR_ index of GetSysColor.
namespace scheme {
inline constexpr Color scroll_bar = vga::light_gray;             // COLOR_SCROLLBAR
inline constexpr Color desktop = vga::light_gray;                // COLOR_BACKGROUND
inline constexpr Color active_caption = vga::dark_blue;          // COLOR_ACTIVECAPTION
inline constexpr Color inactive_caption = vga::white;            // COLOR_INACTIVECAPTION
inline constexpr Color menu = vga::white;                        // COLOR_MENU
inline constexpr Color window = vga::white;                      // COLOR_WINDOW
inline constexpr Color window_frame = vga::black;                // COLOR_WINDOWFRAME
inline constexpr Color menu_text = vga::black;                   // COLOR_MENUTEXT
inline constexpr Color window_text = vga::black;                 // COLOR_WINDOWTEXT
inline constexpr Color caption_text = vga::white;                // COLOR_CAPTIONTEXT
inline constexpr Color active_border = vga::light_gray;          // COLOR_ACTIVEBORDER
inline constexpr Color inactive_border = vga::light_gray;        // COLOR_INACTIVEBORDER
inline constexpr Color app_workspace = vga::white;               // COLOR_APPWORKSPACE
inline constexpr Color highlight = vga::dark_blue;               // COLOR_HIGHLIGHT
inline constexpr Color highlight_text = vga::white;              // COLOR_HIGHLIGHTTEXT
inline constexpr Color button_face = vga::light_gray;            // COLOR_BTNFACE
inline constexpr Color button_shadow = vga::dark_gray;           // COLOR_BTNSHADOW
inline constexpr Color gray_text = vga::dark_gray;               // COLOR_GRAYTEXT
inline constexpr Color button_text = vga::black;                 // COLOR_BTNTEXT
inline constexpr Color inactive_caption_text = vga::black;       // COLOR_INACTIVECAPTIONTEXT
inline constexpr Color button_highlight = vga::white;            // COLOR_BTNHIGHLIGHT

// By COLOR_ index (0..20), for GetSysColor.
inline constexpr Color by_index[21] = {
    scroll_bar, desktop, active_caption, inactive_caption, menu, window, window_frame,
    menu_text, window_text, caption_text, active_border, inactive_border, app_workspace,
    highlight, highlight_text, button_face, button_shadow, gray_text, button_text,
    inactive_caption_text, button_highlight};
}  // namespace scheme

}  // namespace win16
