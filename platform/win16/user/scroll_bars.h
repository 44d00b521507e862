// Scroll bars: the state of one (range, position, disabled arrows), the two that WS_VSCROLL and
// WS_HSCROLL give a window in its non-client area, and the mouse tracking that both these and the
// scrollbar control share.
#pragma once

#include <windows.h>

#include "drivers/display/framebuffer.h"
#include "user/look/control_look.h"

namespace win16 {

struct Window;

struct ScrollBar {
    int min = 0, max = 100, pos = 0;  // a window's bars start with the range 0 to 100
    UINT disabled = ESB_ENABLE_BOTH;  // ESB_DISABLE_LTUP, ESB_DISABLE_RTDN

    bool usable() const { return max > min && disabled != ESB_DISABLE_BOTH; }
    // How it paints with its thumb at `at`: no thumb and grey arrows when disabled, else each
    // arrow grey that EnableScrollBar disabled.
    look::ScrollState look(int at) const {
        if (disabled == ESB_DISABLE_BOTH) return {min, min, at};
        return {min, max, at, (disabled & ESB_DISABLE_LTUP) != 0, (disabled & ESB_DISABLE_RTDN) != 0};
    }
};

// The arrows and page areas repeat while the button is held on them: first after this many
// milliseconds, then at the shorter interval.
inline constexpr UINT kScrollFirstRepeat = 200;
inline constexpr UINT kScrollRepeat = 50;

// A window's own two bars, shown while its style has WS_VSCROLL or WS_HSCROLL.
struct WindowScrollBars {
    ScrollBar vertical, horizontal;
};

// The bar SB_VERT, SB_HORZ or SB_CTL (the scrollbar control itself) names; null for another.
ScrollBar* scroll_bar_of(Window* w, int bar);
// Where the window's bar lies on the screen; empty when it has none.
Box window_scroll_bar_box(const Window* w, bool vertical);
// Paints the bar again (a window's, in its frame; a control's, in its client area).
void repaint_scroll_bar(Window* w, int bar);
// The window's bars, painted with its frame.
void paint_window_scroll_bars(const Window* w, Framebuffer& fb, const Region& clip);
// Shows or hides a window's bar: its style bit, and the client area that gives, as every change
// of the frame does (WM_NCCALCSIZE, between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED), with
// WM_SIZE after when the client area's size changed.
void show_window_scroll_bar(Window* w, bool vertical, bool show);

// A press of the left button at a screen point of a bar: sends `w`'s parent (for a control) or
// `w` itself WM_VSCROLL or WM_HSCROLL for the part pressed (an arrow, a page, the thumb dragged)
// until the button comes up, then SB_ENDSCROLL. An arrow or page area held down repeats its code
// (kScrollFirstRepeat, then kScrollRepeat) while the pointer stays on it.
void track_scroll_bar(Window* w, int bar, int x, int y);

}  // namespace win16
