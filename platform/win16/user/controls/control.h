// The predefined control classes' common ground. Each kind (Button, StaticControl, Edit, ListBox,
// ...) is a class derived from Control; a window of that class owns one object of it
// (Window::control), made at the window's first message and gone with the window.
//
// How to write a kind:
//   class Gauge : public Control {
//   public:
//       LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;
//   private:
//       int level_ = 0;  // per-window state lives in members
//   };
// and register it in register_control_classes (control.cpp) with control_proc<Gauge>.
//
// on_message is the window procedure of that window. Any message it sends (notify, set_focus,
// a repaint) may destroy the window: the Control object stays alive until on_message returns,
// but `w` does not, so after a send look the window up again (alive(w) / User::get().window).
#pragma once

#include <windows.h>

#include "device_context.h"
#include "user/controls/control_font.h"
#include "screen.h"
#include "user.h"

#include <memory>
#include <string>
#include <string_view>

namespace win16 {

class Control {
public:
    virtual ~Control() = default;
    virtual LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) = 0;
    // The name of the kind's own message (WM_USER and up) for the trace; empty for others.
    virtual std::string_view message_name(UINT) const { return {}; }
    // Whether the kind's own message answers a handle, which the trace shows as one.
    virtual bool answers_handle(UINT) const { return false; }

    // WM_COMMAND to the parent in the Win16 packing: the id in wParam, the control's handle in
    // lParam's low word and the notification code in its high word.
    static void notify(Window* w, WORD code);
    static bool has_focus(const Window* w) { return User::get().focus == w; }
    // The colours the parent gives the control to paint with: WM_CTLCOLOR with the DC and the
    // CTLCOLOR_ type; the DC's text colour after it and the returned brush's colour (the
    // system's window colours where the answer is no brush).
    struct Colors {
        Color text, background;
    };
    static Colors control_colors(Window* w, HDC hdc, int type);
    // The same window, still there after a send, or null.
    static Window* alive(HWND h) { return User::get().window(h); }

protected:
    // WM_SETFONT and WM_GETFONT, answered alike by every kind that shows text: true when `msg` is
    // one of them, with its answer in `result`. WM_SETFONT's lParam asks for a repaint at once.
    bool font_message(Window* w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // A kind that lays itself out by its font (a list box's item height) hears of a new one here,
    // before any repaint.
    virtual void font_changed(Window*) {}
    // The font the control measures and draws its text in, the system font until it is given one.
    const look::TextFont& text_font() const { return font_.text_font(); }
    HFONT font_handle() const { return font_.handle(); }

    // Paints the control with `paint(framebuffer, clip)` between BeginPaint and EndPaint.
    template <class F>
    static void paint(Window* w, F paint) {
        PAINTSTRUCT ps;
        HDC hdc = begin_paint(w, ps);
        if (DeviceContext* dc = Gdi::get().dc(hdc)) paint(Screen::get().framebuffer(), dc->clip);
        end_paint(w, ps);
    }

private:
    ControlFontSlot font_;
};

// The window's control object when it is of that kind, else null.
template <class Kind>
Kind* control_of(const Window* w) {
    return w ? dynamic_cast<Kind*>(w->control.get()) : nullptr;
}

// The window procedure of a control class: gives each window its object of that kind, and keeps
// the object alive through the call even when the window goes.
template <class Kind>
LRESULT CALLBACK control_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    if (!control_of<Kind>(w)) w->control = std::make_shared<Kind>();
    std::shared_ptr<Control> keep = w->control;
    return keep->on_message(w, msg, wp, lp);
}

// The name a control's own message has for the window it goes to; empty when it has none.
std::string_view control_message_name(HWND hwnd, UINT msg);

// A child control's style as the trace shows it (WS_TABSTOP, BS_CHECKBOX, ...); empty for a
// window that is no child control of a class with styles of its own.
std::string control_style_text(const char* cls, DWORD style);

// BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX and SCROLLBAR, registered as the session's USER starts.
void register_control_classes(ClassRegistry& classes);

// A child control of `parent` at `box` in its client coordinates, shown.
Window* add_control(Window* parent, const char* cls, std::string_view text, DWORD style, const Box& box, WORD id);

}  // namespace win16
