// How a window's frame looks and where its parts lie: the border, the sizing or dialog frame,
// the caption with its boxes, and the menu bar; and the desktop behind the windows.
#pragma once

#include <string>
#include <vector>

#include "drivers/display/framebuffer.h"
#include "user/look/menu_look.h"

namespace win16::look {

void paint_desktop(Framebuffer& fb, const Region& clip, const Box& screen);

// ---- Window frames ----

// Which parts a window's style gives it (WS_CAPTION, WS_THICKFRAME, WS_DLGFRAME, WS_BORDER, ...).
struct FrameStyle {
    bool caption = false;        // WS_CAPTION: a border line and the caption bar
    bool sizing_border = false;  // WS_THICKFRAME
    bool dialog_frame = false;   // WS_DLGFRAME without a caption, or a dialog's DS_MODALFRAME
    bool border = false;         // WS_BORDER alone: one black line
    bool system_menu = false;    // WS_SYSMENU
    bool minimize_box = false;   // WS_MINIMIZEBOX
    bool maximize_box = false;   // WS_MAXIMIZEBOX
    bool menu_bar = false;       // the window has a menu
    int menu_lines = 1;          // the lines its items take (a bar that does not fit wraps)
    bool vertical_scroll = false;    // WS_VSCROLL: a scroll bar along the client area's right
    bool horizontal_scroll = false;  // WS_HSCROLL: one along its bottom
};

// Where the parts of a frame lie, in the coordinates of the window box. Empty boxes for absent parts.
struct FrameLayout {
    Box window;
    Box caption;       // the coloured bar between the border lines; the line under it is row caption.bottom
    Box system_box;    // inside the caption, at its left
    Box minimize_box;  // inside the caption, at its right
    Box maximize_box;  // the rightmost; the restore box takes its place for a maximized window
    Box title;         // the caption between the boxes, where the title is centred
    Box menu_bar;      // cy_menu rows a line under the caption; the line under it is row menu_bar.bottom
    Box vertical_scroll, horizontal_scroll;  // their outer lines lie on the border's
    Box size_box;      // the corner between two scroll bars
    Box client;
};

// The frame thickness on each side before any border line: 4, 4, 1 or 0.
int frame_width(const FrameStyle& style);
FrameLayout layout_frame(const Box& window, const FrameStyle& style);
// The client box that a window box gives, and the window box a client box needs (AdjustWindowRect).
Box client_box(const Box& window, const FrameStyle& style);
Box window_box_for_client(const Box& client, const FrameStyle& style);

// Where the caption boxes sit inside a caption bar (as layout_frame gives it).
struct CaptionBoxes {
    Box system_box, minimize_box, maximize_box, title;
};
CaptionBoxes layout_caption(const Box& caption, bool system_menu, bool minimize_box, bool maximize_box);

enum class CaptionButton { none, system, minimize, maximize };

// All a frame painter needs; `caption` and `menu_bar` as layout_frame gives them.
struct FrameLook {
    Box window;
    FrameStyle style;
    bool active = false;
    bool maximized = false;  // the restore box in place of the maximize box
    std::string title;
    Box caption;
    Box menu_bar;
    std::vector<MenuBarItem> menu_items;
    int highlighted_item = -1;  // index into menu_items, -1 for none
    CaptionButton pressed = CaptionButton::none;
};

// A FrameLook with the boxes filled in from layout_frame and layout_menu_bar.
FrameLook make_frame_look(const Box& window, const FrameStyle& style, bool active, std::string title,
                          const std::vector<std::string>& menu_texts = {});

// The whole non-client area: border, frame, caption, menu bar.
void paint_window_frame(Framebuffer& fb, const Region& clip, const FrameLook& look);
// Its parts, for the repaints that change only one of them (activation, menu tracking).
void paint_caption(Framebuffer& fb, const Region& clip, const FrameLook& look);
void paint_menu_bar(Framebuffer& fb, const Region& clip, const FrameLook& look);

}  // namespace win16::look
