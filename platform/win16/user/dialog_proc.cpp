// The dialog class's window procedure, DefDlgProc: each message goes to the dialog procedure in
// DWL_DLGPROC first; what it leaves (FALSE) the dialog manager does itself.
#include "dialog_manager.h"

#include "device_context.h"
#include "kernel.h"
#include "message_params.h"
#include "procedure_values.h"
#include "screen.h"
#include "trace.h"
#include "trace_format.h"
#include "user.h"

#include <utility>

namespace win16 {

namespace {

LONG get_long(const Window* w, int offset) {
    if (w->extra.size() < std::size_t(offset) + 4) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(w->extra[std::size_t(offset + i)]) << (8 * i);
    return LONG(v);
}

void put_long(Window* w, int offset, LONG value) {
    if (w->extra.size() < std::size_t(offset) + 4) return;
    for (int i = 0; i < 4; ++i) w->extra[std::size_t(offset + i)] = BYTE(std::uint32_t(value) >> (8 * i));
}

// A dialog procedure is called as a window procedure is, and traced under its exported name; its
// BOOL is shown as a number, a brush it returns for WM_CTLCOLOR as a handle.
BOOL call_dialog_proc(WINDOWPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Kernel& kernel = Kernel::get();
    if (kernel.several_tasks())
        if (Window* w = User::get().window(hwnd)) proc = kernel.proc_for_instance(proc, w->instance);
    auto call = [&] { return win16_abi::call_procedure<BOOL>(proc, hwnd.value, msg, wp, lp); };
    Trace& trace = Trace::get();
    const char* name = trace.enabled() ? kernel.export_name(proc) : nullptr;
    if (!name) return call();
    trace.begin_with([&](TraceLine& line) {
        line << name << '(';
        write_message_arguments(line, hwnd, msg, wp, lp);
        line << ')';
    });
    trace.message({hwnd.value, msg, std::uint16_t(wp), std::uint32_t(lp), true});
    BOOL r = call();
    trace.end_with([&](TraceLine& line) {
        if (msg == WM_CTLCOLOR && r) write_message_result(line << " = ", msg, wp, lp, LRESULT(WORD(r)));
        else line << " = " << fmt::integer(r);
    });
    return r;
}

// Messages whose answer is the dialog procedure's return itself, not DWL_MSGRESULT.
bool answers_directly(UINT msg) {
    switch (msg) {
        case WM_CTLCOLOR:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG: return true;
        default: return false;
    }
}

Window* control_with_id(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

bool is_push_button(Window* c) {
    if (!c) return false;
    HWND h = c->handle;
    LRESULT code = send_message(c, WM_GETDLGCODE, 0, 0);
    return User::get().window(h) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// DM_SETDEFID: the old default push button loses its bold frame and the new one gets it.
void set_default_id(Window* dialog, WORD id) {
    const HWND h = dialog->handle;
    Dialog* d = dialog_of(dialog);
    if (!d) return;
    WORD old = d->default_id;
    d->default_id = id;
    if (Window* c = control_with_id(dialog, old); old != id && is_push_button(c))
        send_message(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (!(dialog = User::get().window(h))) return;
    if (Window* c = control_with_id(dialog, id); is_push_button(c)) send_message(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// The focus comes back to the control that had it, else to the first one Tab reaches.
void restore_focus(Window* dialog) {
    for (Window* f = User::get().focus ? User::get().focus->parent : nullptr; f; f = f->parent)
        if (f == dialog) return;  // the focus is on one of its controls already
    Dialog* d = dialog_of(dialog);
    Window* saved = d ? User::get().window(d->focus) : nullptr;
    if (saved && saved->parent == dialog && saved->enabled && saved->visible) return set_focus(saved);
    if (Window* first = next_tab_item(dialog, nullptr, false)) return set_dialog_focus(first);
    set_focus(dialog);
}

void erase(Window* w, HDC hdc) {
    const HWND h = w->handle;
    LRESULT brush = send_message(w, WM_CTLCOLOR, hdc.value, MAKELPARAM(h.value, CTLCOLOR_DLG));
    if (!(w = User::get().window(h))) return;
    DeviceContext* dc = Gdi::get().dc(hdc);
    COLORREF color;
    if (!dc || !Gdi::get().brush_color(HGDIOBJ(WORD(brush)), color)) return;
    for (const Box& b : dc->clip.boxes()) Screen::get().framebuffer().fill(b, color_of(color), dc->clip);
}

// What the dialog manager does with a message that the dialog procedure left.
LRESULT dialog_default(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    Dialog* d = dialog_of(w);
    switch (msg) {
        case WM_ERASEBKGND: erase(w, HDC(WORD(wp))); return 1;
        case WM_INITDIALOG: return TRUE;  // no dialog procedure: the first control takes the focus
        case WM_CLOSE: {
            // Closing is the Cancel button, when there is one to press.
            Window* cancel = control_with_id(w, IDCANCEL);
            if (cancel && !cancel->enabled) return 0;
            post_message(w, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel ? cancel->handle.value : 0, BN_CLICKED));
            return 0;
        }
        case WM_ACTIVATE:
            if (!d) break;
            if (LOWORD(wp) == WA_INACTIVE) {
                if (Window* f = User::get().focus; f && f->parent == w) d->focus = f->handle;
            } else {
                restore_focus(w);
            }
            return 0;
        case WM_SETFOCUS:
            if (d) restore_focus(w);
            return 0;
        case WM_GETFONT: return d ? d->font.value : 0;
        case DM_GETDEFID:
            if (d && d->default_id) return MAKELRESULT(d->default_id, DC_HASDEFID);
            return 0;
        case DM_SETDEFID:
            set_default_id(w, WORD(wp));
            return TRUE;
        case WM_NEXTDLGCTL: {
            Window* to = LOWORD(lp) ? User::get().window(HWND(WORD(wp)))
                                    : next_tab_item(w, User::get().focus, wp != 0);
            if (to && to->parent == w) set_dialog_focus(to);
            return 0;
        }
        default: break;
    }
    return default_window_proc(w, msg, wp, lp);
}

LRESULT CALLBACK dialog_class_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return default_dialog_proc(hwnd, msg, wp, lp);
}

LRESULT procedure_then_defaults(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool from_program) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    Dialog* d = dialog_of(w);
    if (!d) return default_window_proc(w, msg, wp, lp);  // a window of the class that no template made
    const bool handling = !d->in_proc.empty() && d->in_proc.back() == msg;
    WINDOWPROC proc = procedure_of(get_long(w, DWL_DLGPROC));
    if (proc && !(from_program && handling)) {
        put_long(w, DWL_MSGRESULT, 0);
        std::shared_ptr<Dialog> held = w->dialog;  // the window may go in the call
        held->in_proc.push_back(msg);
        BOOL handled = call_dialog_proc(proc, hwnd, msg, wp, lp);
        held->in_proc.pop_back();
        if (!(w = User::get().window(hwnd))) return answers_directly(msg) ? handled : 0;
        if (answers_directly(msg)) {
            if (handled || msg == WM_INITDIALOG) return handled;
        } else if (handled) {
            return get_long(w, DWL_MSGRESULT);
        }
    }
    return dialog_default(w, msg, wp, lp);
}

}  // namespace

LRESULT default_dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool from_program) {
    if (msg != WM_NCDESTROY) return procedure_then_defaults(hwnd, msg, wp, lp, from_program);
    // The last message a dialog gets: its font goes after it, whatever its procedure answered.
    Window* w = User::get().window(hwnd);
    std::shared_ptr<Dialog> held = w ? w->dialog : nullptr;
    LRESULT r = procedure_then_defaults(hwnd, msg, wp, lp, from_program);
    if (held) delete_dialog_font(std::exchange(held->font, HFONT{}));
    return r;
}

BOOL call_dialog_procedure(WINDOWPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return call_dialog_proc(proc, hwnd, msg, wp, lp);
}

void register_dialog_class() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Dialogs are erased white (their WM_CTLCOLOR brush), as their controls are.
    User::get().classes.add_system(kDialogClass, CS_SAVEBITS, dialog_class_proc, HBRUSH(Gdi::get().stock(WHITE_BRUSH).value),
                                   DLGWINDOWEXTRA);
}

}  // namespace win16
