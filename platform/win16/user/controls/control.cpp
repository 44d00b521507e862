// What every control class shares: notifications to the parent, creation and registration.
#include "control.h"

#include "button.h"
#include "edit.h"
#include "combobox.h"
#include "edit_message_names.h"
#include "list_messages.h"
#include "listbox.h"
#include "scrollbar.h"
#include "static_control.h"

#include <string>

namespace win16 {

// Gives the control kinds their common services: notifying the parent, holding a font, asking the
// parent for colours, and registering and creating controls. Notifications and colour requests are
// sends to the parent, and a control without one skips them. A new font is stored first, then
// announced to the kind through font_changed, and the repaint comes last, so the kind has laid
// itself out by then.
void Control::notify(Window* w, WORD code) {
    if (w->parent) send_message(w->parent, WM_COMMAND, w->id, MAKELPARAM(w->handle.value, code));
}

bool Control::font_message(Window* w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_GETFONT) {
        result = font_handle().value;
        return true;
    }
    if (msg != WM_SETFONT) return false;
    // The handle is kept because font_changed may destroy the window; the repaint uses a fresh
    // lookup and is skipped when that finds nothing.
    const HWND h = w->handle;
    font_.set(HFONT(WORD(wp)));
    font_changed(w);
    if (LOWORD(lp) && (w = alive(h))) invalidate(w, nullptr, true);
    result = 0;
    return true;
}

std::string_view control_message_name(HWND hwnd, UINT msg) {
    if (msg < WM_USER) return {};
    Window* w = User::get().window(hwnd);
    return w && w->control ? w->control->message_name(msg) : std::string_view();
}

Control::Colors Control::control_colors(Window* w, HDC hdc, int type) {
    Colors colors{scheme::window_text, type == CTLCOLOR_SCROLLBAR ? scheme::scroll_bar : scheme::window};
    if (!w->parent) return colors;
    LRESULT brush = send_message(w->parent, WM_CTLCOLOR, hdc.value, MAKELPARAM(w->handle.value, type));
    COLORREF color;
    if (Gdi::get().brush_color(HGDIOBJ(WORD(brush)), color)) colors.background = color_of(color);
    // Read after the send, since the parent sets the text colour on this DC while answering
    // WM_CTLCOLOR.
    if (DeviceContext* dc = Gdi::get().dc(hdc)) colors.text = color_of(dc->text_color);
    return colors;
}

void register_control_classes(ClassRegistry& classes) {
    classes.add_system("BUTTON", CS_DBLCLKS, control_proc<Button>, nullptr);
    classes.add_system("STATIC", 0, control_proc<StaticControl>, nullptr);
    classes.add_system("EDIT", CS_DBLCLKS, control_proc<Edit>, nullptr);
    classes.add_system("LISTBOX", CS_DBLCLKS, control_proc<ListBox>, nullptr);
    classes.add_system("COMBOBOX", CS_DBLCLKS, control_proc<ComboBox>, nullptr);
    register_list_messages();
    register_edit_and_dialog_messages();
    classes.add_system("SCROLLBAR", CS_DBLCLKS, control_proc<ScrollBarControl>, nullptr);
}

Window* add_control(Window* parent, const char* cls, std::string_view text, DWORD style, const Box& box, WORD id) {
    // A string_view need not end in a zero, so the copy supplies one, and it lives until
    // create_window returns.
    std::string t(text);
    CreateParams p{cls, t.c_str(), DWORD(style | WS_CHILD | WS_VISIBLE), box.left, box.top, box.width(), box.height()};
    p.parent = parent;
    // A child window has no menu, and its id travels in that parameter instead, as with
    // CreateWindow.
    p.menu = HMENU(id);
    return create_window(p);
}

}  // namespace win16
