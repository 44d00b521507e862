// Dialog boxes from templates: the dialog window placed in dialog units over its owner, its
// controls created in the template's order, WM_SETFONT and WM_INITDIALOG; and the modal loop.
#include "dialog_manager.h"

#include "device_context.h"
#include "kernel.h"
#include "procedure_values.h"
#include "screen.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

LONG procedure_value(DLGPROC proc) {
    return proc ? value_of(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(proc)) : 0;
}

void put_long(Window* w, int offset, LONG value) {
    if (w->extra.size() < std::size_t(offset) + 4) return;
    for (int i = 0; i < 4; ++i) w->extra[std::size_t(offset + i)] = BYTE(std::uint32_t(value) >> (8 * i));
}

std::string text_of(const TemplateName& n) { return n.ordinal ? "#" + std::to_string(*n.ordinal) : n.text; }

// The window box of a dialog whose client area is `client`, kept on the screen.
Box dialog_window_box(const Box& client, DWORD style, Menu* menu, bool child) {
    Window probe;
    probe.style = style;
    probe.menu = menu;
    Box box = look::window_box_for_client(client, frame_style(&probe));
    if (child) return box;
    Box screen = Screen::get().box();
    int dx = std::max(0, box.right - screen.right), dy = std::max(0, box.bottom - screen.bottom);
    box = box.offset(-dx, -dy);
    return box.offset(std::max(0, screen.left - box.left), std::max(0, screen.top - box.top));
}

bool create_controls(Window* dialog, const DialogTemplate& t, HINSTANCE instance, HFONT font) {
    const HWND h = dialog->handle;
    const DialogBaseUnits units = dialog_of(dialog)->units;
    for (const DialogItemTemplate& item : t.items) {
        Box box = dialog_units_to_pixels({item.x, item.y, item.x + item.cx, item.y + item.cy}, units);
        std::string text = text_of(item.text);
        std::vector<std::uint8_t> data = item.extra;  // the control may keep a pointer only while it is created
        CreateParams p{item.class_name.c_str(), text.c_str(), DWORD((item.style | WS_CHILD) & ~WS_POPUP),
                       box.left, box.top, box.width(), box.height()};
        p.parent = dialog;
        p.menu = HMENU(item.id);
        p.instance = instance;
        p.create_data = data.empty() ? nullptr : data.data();
        Window* c = create_window(p);
        if (!(dialog = User::get().window(h)) || !c) return false;
        if (t.style & DS_SETFONT) send_message(c, WM_SETFONT, font.value, 0);
        if (!(dialog = User::get().window(h))) return false;
        Dialog* d = dialog_of(dialog);
        if (d && !d->default_id && item.class_name == "BUTTON" && (item.style & 0x0F) == BS_DEFPUSHBUTTON)
            d->default_id = item.id;
    }
    return true;
}

}  // namespace

Dialog* dialog_of(const Window* w) { return w ? w->dialog.get() : nullptr; }

Window* create_dialog_from_template(const DialogTemplate& t, const DialogRequest& r) {
    User& u = User::get();
    register_dialog_class();
    Instance* inst = Kernel::get().find_instance(r.instance);
    if (!inst) return nullptr;
    Window* owner = u.window(r.owner);
    const bool child = (t.style & WS_CHILD) != 0;
    if (child && !owner) return nullptr;
    if (owner && !child) owner = owner->top_level();

    Menu* menu = nullptr;
    if (!t.menu.empty() && !child) {
        menu = t.menu.ordinal ? load_menu(*inst->module, nullptr, *t.menu.ordinal) : load_menu(*inst->module, t.menu.text.c_str(), 0);
        if (!menu) return nullptr;
    }
    // The template places the client area in the units of its font, from the owner's client area
    // (or the screen).
    const DialogFont font = make_dialog_font(t);
    Box client = dialog_units_to_pixels({t.x, t.y, t.x + t.cx, t.y + t.cy}, font.units);
    if (owner && !(t.style & DS_ABSALIGN)) client = client.offset(owner->client.left, owner->client.top);
    Box box = dialog_window_box(client, t.style, menu, child);
    if (child) box = box.offset(-owner->client.left, -owner->client.top);

    std::string class_name = t.class_name.empty() ? kDialogClass : text_of(t.class_name);
    CreateParams p{class_name.c_str(), t.caption.c_str(), DWORD(t.style & ~WS_VISIBLE), box.left, box.top, box.width(), box.height()};
    p.parent = child ? owner : nullptr;
    p.owner = child ? nullptr : owner;
    p.menu = menu ? menu->handle : HMENU{};
    p.instance = r.instance;
    Window* w = create_window(p);
    if (!w) {
        delete_dialog_font(font.handle);
        return nullptr;
    }
    const HWND h = w->handle;
    w->dialog = std::make_shared<Dialog>(Dialog{.modal = r.modal, .font = font.handle, .units = font.units});
    put_long(w, DWL_DLGPROC, procedure_value(r.proc));

    // The dialog hears of its font before its controls are made, then each control as it comes.
    if (t.style & DS_SETFONT) send_message(w, WM_SETFONT, font.handle.value, 0);
    if (!(w = u.window(h))) return nullptr;
    if (!create_controls(w, t, r.instance, font.handle)) {
        if ((w = u.window(h))) destroy_window(w);
        return nullptr;
    }
    w = u.window(h);
    Window* first = next_tab_item(w, nullptr, false);
    HWND first_handle = first ? first->handle : HWND{};
    if (send_message(w, WM_INITDIALOG, first_handle.value, r.param))
        if (Window* f = u.window(first_handle)) set_dialog_focus(f);
    if (!(w = u.window(h))) return nullptr;
    if (!r.modal && (t.style & WS_VISIBLE)) {
        show_window(w, SW_SHOWNORMAL);
        if ((w = u.window(h))) update_window(w);
    }
    return u.window(h);
}

int run_dialog_box(HWND h) {
    User& u = User::get();
    Window* d = u.window(h);
    if (!d || !dialog_of(d)) return -1;
    HWND owner_handle = d->owner ? d->owner->handle : HWND{};
    bool owner_was_enabled = d->owner && d->owner->enabled;
    const bool idle_messages = !(d->style & DS_NOIDLEMSG);
    if (!dialog_of(d)->ended) {
        // The focus window leaves any mode it is in (a capture, a drag) as the box comes.
        if (Window* focus = u.focus; focus && focus->top_level() != d) send_message(focus, WM_CANCELMODE, 0, 0);
        if (Window* owner = u.window(owner_handle); owner && owner_was_enabled) enable_window(owner, false);
        if ((d = u.window(h))) show_window(d, SW_SHOWNORMAL);
    }
    int result = IDCANCEL;
    for (;;) {
        d = u.window(h);
        if (!d || !dialog_of(d) || dialog_of(d)->ended) {
            if (d && dialog_of(d)) result = dialog_of(d)->result;
            break;
        }
        MSG m;
        auto idle = [&] {
            if (Window* owner = u.window(owner_handle); owner && idle_messages)
                send_message(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, LPARAM(h.value));
        };
        if (!next_message(m, idle)) {
            post_quit(int(m.wParam));  // the quit message is left for the program's loop
            break;
        }
        if (!is_dialog_message(h, m)) {
            translate_message(m);
            dispatch_message(m);
        }
    }
    // The owner is enabled again before the dialog goes, so that it becomes active.
    if (Window* owner = u.window(owner_handle); owner && owner_was_enabled) enable_window(owner, true);
    if ((d = u.window(h))) destroy_window(d);
    return result;
}

}  // namespace win16
