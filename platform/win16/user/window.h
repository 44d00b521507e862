// A window: its place on the screen and in the family of windows, its class and procedure, its
// state (visible, enabled, minimized, maximized) and what of it needs painting.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"
#include "paint_needs.h"
#include "saved_bits.h"
#include "scroll_bars.h"
#include "window_class.h"

#include <memory>
#include <string>
#include <vector>

namespace win16 {

class Menu;
class Control;
struct Dialog;

enum class ShowState { Normal, Minimized, Maximized };

struct Window {
    HWND handle;
    WindowClass* cls = nullptr;
    WINDOWPROC proc = nullptr;
    DWORD style = 0;
    HINSTANCE instance;
    HTASK task;
    Window* parent = nullptr;           // child windows (dialog controls)
    Window* owner = nullptr;            // owned pop-ups (message boxes, dialogs)
    std::vector<Window*> children;      // front first
    WORD id = 0;                        // a child's control id
    std::string text;
    std::vector<BYTE> extra;            // the class's cbWndExtra bytes, for Get/SetWindowWord and Long
    DWORD ex_style = 0;
    Menu* menu = nullptr;               // the menu bar of a top-level window
    Menu* own_system_menu = nullptr;    // its copy of the system menu, once GetSystemMenu made it

    Box rect;                           // the whole window, screen pixels
    Box client;                         // its client area, screen pixels
    Box restored;                       // the normal placement while minimized or maximized
    ShowState show = ShowState::Normal;
    PaintFlag visible{this};
    bool enabled = true;
    bool destroying = false;
    bool sized_once = false;            // WM_SIZE has been sent
    bool shows_as_started = false;      // CW_USEDEFAULT: the first show takes the program's start-up state

    bool paint_listed = false;          // on USER's list of windows that may need painting
    UpdateRegion update{this};          // invalid part of the client area, screen pixels
    bool erase = false;                 // the invalid part is to be erased first
    PaintFlag frame_dirty{this};        // the non-client area is to be painted again
    bool in_paint = false;
    bool caption_active = false;        // the frame shows the active colours (WM_NCACTIVATE)

    WindowScrollBars scroll;                // WS_VSCROLL and WS_HSCROLL's bars
    std::shared_ptr<Control> control;       // a system class's own state (controls/control.h)
    std::shared_ptr<Dialog> dialog;         // a dialog box from a template: the dialog manager's state
    SavedBits saved_bits{this};             // what a save-bits window covers, until something paints there
    Box icon_title;                         // where a minimized window's title shows, empty when it does not

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool minimized() const { return show == ShowState::Minimized; }
    bool maximized() const { return show == ShowState::Maximized; }
    Window* top_level() {
        Window* w = this;
        while (w->parent) w = w->parent;
        return w;
    }
};

}  // namespace win16
