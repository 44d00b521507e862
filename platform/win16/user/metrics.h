// System metrics of the session's screen: the Windows 3.1 values on a VGA display (GetSystemMetrics).
#pragma once

#include <cstdint>

namespace win16::metrics {

inline constexpr int cx_border = 1;      // SM_CXBORDER: the thin border line
inline constexpr int cy_border = 1;      // SM_CYBORDER
inline constexpr int cx_frame = 4;       // SM_CXFRAME: the sizing border, its outline included
inline constexpr int cy_frame = 4;       // SM_CYFRAME
inline constexpr int cx_dlg_frame = 4;   // SM_CXDLGFRAME
inline constexpr int cy_dlg_frame = 4;   // SM_CYDLGFRAME
inline constexpr int cy_caption = 20;    // SM_CYCAPTION: the border line above, the bar, the line under it
inline constexpr int cx_size = 18;       // SM_CXSIZE: a caption button
inline constexpr int cy_size = 18;       // SM_CYSIZE
inline constexpr int cy_menu = 18;       // SM_CYMENU: a menu bar line; a 1-pixel line follows it
inline constexpr int cx_icon = 32;       // SM_CXICON
inline constexpr int cy_icon = 32;       // SM_CYICON
inline constexpr int cx_cursor = 32;     // SM_CXCURSOR
inline constexpr int cy_cursor = 32;     // SM_CYCURSOR
inline constexpr int cx_vscroll = 17;    // SM_CXVSCROLL
inline constexpr int cy_hscroll = 17;    // SM_CYHSCROLL
inline constexpr int cy_vscroll = 17;    // SM_CYVSCROLL: the arrow box of a vertical scroll bar
inline constexpr int cx_hscroll = 17;    // SM_CXHSCROLL
inline constexpr int cy_vthumb = 17;     // SM_CYVTHUMB
inline constexpr int cx_hthumb = 17;     // SM_CXHTHUMB
inline constexpr int cx_min = 100;       // SM_CXMIN: the smallest window a sizing drag leaves
inline constexpr int cy_min = 27;        // SM_CYMIN
inline constexpr int cx_icon_spacing = 64;  // SM_CXICONSPACING: the grid of minimized windows
inline constexpr int cy_icon_spacing = 64;  // SM_CYICONSPACING
inline constexpr int cx_double_click = 4;   // SM_CXDOUBLECLK: how far the second click may land
inline constexpr int cy_double_click = 4;   // SM_CYDOUBLECLK
inline constexpr std::uint32_t double_click_ms = 500;  // GetDoubleClickTime at start

}  // namespace win16::metrics
