// The dialog manager's keyboard: Tab and Shift+Tab over WS_TABSTOP controls, arrows within a
// WS_GROUP, mnemonics, Enter for the default button, Escape for Cancel. Each control says with
// WM_GETDLGCODE which of these keys it wants for itself.
#include "dialog_manager.h"

#include "controls/combobox.h"
#include "drivers/display/font.h"
#include "user.h"

#include <cctype>
#include <string>
#include <strings.h>

namespace win16 {

namespace {

constexpr UINT kSetSelection = WM_USER + 1;  // EM_SETSEL

bool inside(const Window* w, const Window* dialog) {
    for (; w; w = w->parent)
        if (w == dialog) return true;
    return false;
}

// The dialog's child that holds `w` (a control, or the part of one that has the focus).
Window* item_holding(Window* dialog, Window* w) {
    while (w && w->parent != dialog) w = w->parent;
    return w;
}

bool usable(const Window* c) { return c->visible && c->enabled; }

LRESULT dialog_code(Window* c) {
    if (!c) return 0;
    const HWND h = c->handle;
    LRESULT code = send_message(c, WM_GETDLGCODE, 0, 0);
    // A predefined control that its own class answers for, with nothing said: the class's code.
    if (!code && (c = User::get().window(h)) && c->cls && !c->cls->module && c->proc == c->cls->proc)
        code = predefined_dialog_code(c->cls->name, c->style);
    return code;
}

Window* control_with_id(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

void command(Window* dialog, WORD id, Window* control) {
    send_message(dialog, WM_COMMAND, id, MAKELPARAM(control ? control->handle.value : 0, BN_CLICKED));
}

// A button pressed from the keyboard: an automatic check box or radio button changes its check
// first, as a click would, and the dialog hears BN_CLICKED.
void press(Window* dialog, Window* button) {
    const HWND d = dialog->handle, b = button->handle;
    DWORD kind = button->style & 0x0F;
    if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE) {
        LRESULT check = send_message(button, BM_GETCHECK, 0, 0);
        WPARAM next = kind == BS_AUTO3STATE ? WPARAM((check + 1) % 3) : WPARAM(check ? 0 : 1);
        if ((button = User::get().window(b))) send_message(button, BM_SETCHECK, next, 0);
    } else if (kind == BS_AUTORADIOBUTTON) {
        std::vector<HWND> group;
        for (Window* c = button;;) {
            group.push_back(c->handle);
            c = next_group_item(dialog, c, false);
            if (!c || c == button) break;
        }
        for (HWND h : group) {
            Window* c = User::get().window(h);
            if (c && (c->style & 0x0F) == BS_AUTORADIOBUTTON) send_message(c, BM_SETCHECK, h == b, 0);
        }
    }
    dialog = User::get().window(d);
    button = User::get().window(b);
    if (dialog && button) command(dialog, button->id, button);
}

// Alt+letter, or a letter that the focus control does not take: the control whose text marks it.
bool mnemonic(Window* dialog, Window* focus, char key) {
    auto& list = dialog->children;
    std::size_t n = list.size(), at = n - 1;
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == focus) at = i;
    unsigned char wanted = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(key)));
    for (std::size_t k = 1; k <= n; ++k) {
        Window* c = list[(at + k) % n];
        if (!usable(c)) continue;
        char m = Font::mnemonic_of(c->text);
        if (!m || std::tolower(static_cast<unsigned char>(m)) != wanted) continue;
        const HWND h = c->handle;
        LRESULT code = dialog_code(c);
        if (!(c = User::get().window(h))) return true;
        if (code & DLGC_STATIC) {
            if (c->style & SS_NOPREFIX) continue;
            // A label gives the focus to the control after it.
            if (Window* next = next_tab_item(dialog, c, false)) set_dialog_focus(next);
        } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            press(dialog, c);
        } else if (code & DLGC_BUTTON) {
            set_dialog_focus(c);
            if ((c = User::get().window(h)) && (dialog = c->parent)) press(dialog, c);
        } else {
            set_dialog_focus(c);
        }
        return true;
    }
    return false;
}

// Enter: the push button with the focus, else the default button, else IDOK.
void enter(Window* dialog, Window* focus, LRESULT code) {
    const HWND d = dialog->handle;
    if (focus && focus->parent == dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return command(dialog, focus->id, focus);
    LRESULT def = send_message(dialog, DM_GETDEFID, 0, 0);
    if (!(dialog = User::get().window(d))) return;
    WORD id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : WORD(IDOK);
    Window* button = control_with_id(dialog, id);
    if (button && !button->enabled) return;
    command(dialog, id, button);
}

void escape(Window* dialog) {
    Window* cancel = control_with_id(dialog, IDCANCEL);
    if (cancel && !cancel->enabled) return;
    command(dialog, IDCANCEL, cancel);
}

bool is_arrow(WPARAM vk) { return vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN; }

// Arrows move within the group; a radio button reached so is pressed.
void arrow(Window* dialog, Window* from, WPARAM vk) {
    Window* next = next_group_item(dialog, item_holding(dialog, from), vk == VK_LEFT || vk == VK_UP);
    if (!next) return;
    const HWND h = next->handle;
    LRESULT code = dialog_code(next);
    if (!(next = User::get().window(h))) return;
    set_dialog_focus(next);
    if ((code & DLGC_RADIOBUTTON) && (next = User::get().window(h)) && next->parent) press(next->parent, next);
}

// Whether `w` is a combo box whose list is down, or a part of one.
bool in_dropped_combo_box(const Window* w) {
    const Window* list = dropped_list();
    return w && list && (w == list->parent || w->parent == list->parent);
}

// The keys the dialog manager takes for itself; false when the control gets the message.
bool dialog_key(Window* dialog, Window* target, const MSG& m) {
    const HWND d = dialog->handle;
    LRESULT code = dialog_code(target);
    if (!(dialog = User::get().window(d))) return true;
    if (code & DLGC_WANTMESSAGE) return false;
    // Enter and Escape in an open drop-down list choose or give up there: the list closes, the
    // dialog stays.
    if (m.message == WM_KEYDOWN && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE) && in_dropped_combo_box(target))
        return false;
    Window* focus = User::get().focus;
    if (m.message == WM_KEYDOWN) {
        switch (m.wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB) return false;
                if (Window* next = next_tab_item(dialog, item_holding(dialog, focus), User::get().shift))
                    set_dialog_focus(next);
                return true;
            case VK_RETURN: enter(dialog, focus, code); return true;
            case VK_ESCAPE: escape(dialog); return true;
            default:
                if (!is_arrow(m.wParam) || (code & DLGC_WANTARROWS)) return false;
                arrow(dialog, focus, m.wParam);
                return true;
        }
    }
    if (m.message == WM_CHAR) {
        // Tab, Enter and Escape were taken as keys already.
        if (m.wParam == '\t') return !(code & DLGC_WANTTAB);
        if (m.wParam == '\r' || m.wParam == 0x1B) return true;
        if (code & DLGC_WANTCHARS) return false;
        return mnemonic(dialog, item_holding(dialog, focus), char(m.wParam));
    }
    if (m.message == WM_SYSCHAR) return mnemonic(dialog, item_holding(dialog, focus), char(m.wParam));
    return false;
}

}  // namespace

LRESULT predefined_dialog_code(std::string_view class_name, DWORD style) {
    auto is = [&](const char* name) { return strcasecmp(std::string(class_name).c_str(), name) == 0; };
    if (is("BUTTON")) {
        switch (style & 0x0F) {
            case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
            case BS_GROUPBOX: return DLGC_STATIC;
            default: return DLGC_BUTTON;
        }
    }
    if (is("STATIC")) return DLGC_STATIC;
    if (is("EDIT")) return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | ((style & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    if (is("LISTBOX")) return DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (is("COMBOBOX")) return DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (is("SCROLLBAR")) return DLGC_WANTARROWS;
    return 0;
}

void set_dialog_focus(Window* control) {
    const HWND h = control->handle;
    set_focus(control);
    if (!(control = User::get().window(h))) return;
    if (dialog_code(control) & DLGC_HASSETSEL)
        if ((control = User::get().window(h))) send_message(control, kSetSelection, 0, MAKELPARAM(0, 0x7FFF));
}

Window* next_tab_item(Window* dialog, Window* from, bool previous) {
    if (!dialog) return nullptr;
    auto& list = dialog->children;
    const std::size_t n = list.size();
    std::size_t at = previous ? 0 : n - 1;  // with no control to start from: the first (or the last)
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == from) at = i;
    for (std::size_t k = 1; k <= n; ++k) {
        Window* c = list[(previous ? at + n - k : at + k) % n];
        if (usable(c) && (c->style & WS_TABSTOP)) return c;
    }
    return nullptr;
}

Window* next_group_item(Window* dialog, Window* from, bool previous) {
    if (!dialog || !from || from->parent != dialog) return nullptr;
    auto& list = dialog->children;
    const std::size_t n = list.size();
    std::size_t at = 0;
    while (list[at] != from) ++at;
    // The group runs from a WS_GROUP control (or the first) up to the next WS_GROUP control.
    std::size_t first = at;
    while (first > 0 && !(list[first]->style & WS_GROUP)) --first;
    std::size_t end = at + 1;
    while (end < n && !(list[end]->style & WS_GROUP)) ++end;
    const std::size_t size = end - first;
    for (std::size_t k = 1; k < size; ++k) {
        std::size_t offset = at - first;
        Window* c = list[first + (previous ? offset + size - k : offset + k) % size];
        if (usable(c)) return c;
    }
    return nullptr;
}

bool is_dialog_message(HWND h, const MSG& m) {
    Window* dialog = User::get().window(h);
    Window* target = User::get().window(m.hwnd);
    if (!dialog || !target || !inside(target, dialog)) return false;
    if ((m.message == WM_KEYDOWN || m.message == WM_CHAR || m.message == WM_SYSCHAR) && dialog_key(dialog, target, m))
        return true;
    translate_message(m);
    dispatch_message(m);
    return true;
}

}  // namespace win16
