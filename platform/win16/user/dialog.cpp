// The dialog class, its modal loop and keyboard interface (Enter, Escape, Tab, mnemonics).
#include "dialog.h"

#include "controls/button.h"
#include "controls/edit.h"
#include "device_context.h"
#include "dialog_manager.h"
#include "drivers/display/font.h"
#include "look.h"
#include "screen.h"
#include "user.h"

#include <cctype>

namespace win16 {

namespace {

bool wants_tab(const Window* c) { return c->visible && c->enabled && (c->style & WS_TABSTOP); }

void move_focus(Window* dialog, int dir) {
    auto& list = dialog->children;
    if (list.empty()) return;
    int n = int(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[std::size_t(i)] == User::get().focus) at = i;
    for (int k = 1; k <= n; ++k) {
        Window* c = list[std::size_t(((at < 0 ? 0 : at) + dir * k + n * 2) % n)];
        if (wants_tab(c)) {
            set_focus(c);
            edit_set_text(c, c->text, true);
            return;
        }
    }
}

bool is_push_button(const Window* w) { return Button::is_push_button(w); }

void click(Window* button) {
    send_message(button->parent, WM_COMMAND, button->id, MAKELPARAM(button->handle.value, BN_CLICKED));
}

Window* default_button(Window* dialog) {
    Window* focus = User::get().focus;
    if (is_push_button(focus) && focus->parent == dialog) return focus;
    for (Window* c : dialog->children)
        if (is_push_button(c) && (c->style & BS_DEFPUSHBUTTON)) return c;
    return nullptr;
}

// The dialog's keyboard interface; true when the message was used up.
bool dialog_key(Window* dialog, const MSG& m) {
    Window* target = User::get().window(m.hwnd);
    if (!target || (target != dialog && target->parent != dialog)) return false;
    if (m.message == WM_KEYDOWN) {
        switch (m.wParam) {
            case VK_RETURN:
                if (Window* b = default_button(dialog)) click(b);
                else send_message(dialog, WM_COMMAND, IDOK, 0);
                return true;
            case VK_ESCAPE: send_message(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(0, BN_CLICKED)); return true;
            case VK_TAB: move_focus(dialog, User::get().shift ? -1 : 1); return true;
            default: return false;
        }
    }
    if (m.message == WM_SYSCHAR || (m.message == WM_CHAR && is_push_button(target))) {
        unsigned char key = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(m.wParam)));
        for (Window* c : dialog->children) {
            char mn = Font::mnemonic_of(c->text);
            if (mn && std::tolower(static_cast<unsigned char>(mn)) == key && c->enabled) {
                if (is_push_button(c)) {
                    click(c);
                } else {
                    // A label's mnemonic moves to the control after it.
                    for (std::size_t i = 0; i + 1 < dialog->children.size(); ++i)
                        if (dialog->children[i] == c && wants_tab(dialog->children[i + 1]))
                            set_focus(dialog->children[i + 1]);
                }
                return true;
            }
        }
        return m.message == WM_SYSCHAR;
    }
    return false;
}

}  // namespace

LRESULT DialogState::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND h = w->handle;
    switch (msg) {
        case WM_COMMAND: {
            WORD id = wp;
            WORD notification = HIWORD(lp);
            if (handler && handler->command(w, id, notification)) return 0;
            if ((id == IDOK || id == IDCANCEL) && notification == BN_CLICKED && (w = User::get().window(h)))
                end_dialog(w, id);
            return 0;
        }
        case WM_CLOSE:
            // Closing a dialog is its Cancel.
            if (handler && handler->command(w, IDCANCEL, BN_CLICKED)) return 0;
            if ((w = User::get().window(h))) end_dialog(w, IDCANCEL);
            return 0;
        default: return default_window_proc(w, msg, wp, lp);
    }
}

bool is_dialog(const Window* w) {
    return control_of<DialogState>(w) != nullptr;
}

Window* create_dialog(Window* owner, std::string_view title, const Box& client, DialogHandler* handler) {
    register_dialog_class();
    look::FrameStyle style;
    style.caption = true;
    style.dialog_frame = true;
    style.system_menu = true;
    Box box = look::window_box_for_client(client, style);
    std::string text(title);
    CreateParams p{"#32770", text.c_str(), DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
                   box.left, box.top, box.width(), box.height()};
    p.owner = owner ? owner->top_level() : nullptr;
    Window* w = create_window(p);
    if (!w) return nullptr;
    // The session's own boxes answer their controls themselves.
    w->proc = control_proc<DialogState>;
    auto state = std::make_shared<DialogState>();
    state->handler = handler;
    w->control = state;
    return w;
}

void end_dialog(Window* dialog, int result) {
    if (!is_dialog(dialog)) return;
    DialogState* d = control_of<DialogState>(dialog);
    d->ended = true;
    d->result = result;
}

Window* dialog_item(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

Window* dialog_button(Window* dialog, std::string_view label) {
    for (Window* c : dialog->children) {
        if (!is_push_button(c)) continue;
        std::string shown = Font::strip_mnemonic(c->text);
        if (shown.size() != label.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < shown.size(); ++i)
            same &= std::tolower(static_cast<unsigned char>(shown[i])) == std::tolower(static_cast<unsigned char>(label[i]));
        if (same) return c;
    }
    return nullptr;
}

int run_modal(Window* dialog) {
    User& u = User::get();
    if (!is_dialog(dialog)) return IDCANCEL;
    // The dialog, its owner and its controls may go in any message sent: all are held by handle.
    HWND h = dialog->handle;
    HWND owner_handle = dialog->owner ? dialog->owner->handle : HWND{};
    bool owner_was_enabled = dialog->owner && dialog->owner->enabled;
    if (DialogHandler* handler = control_of<DialogState>(dialog)->handler) handler->init(dialog);
    // The focus window leaves any mode it is in (a capture, a drag) as the box comes.
    if (Window* focus = u.focus) send_message(focus, WM_CANCELMODE, 0, 0);
    if (Window* owner = u.window(owner_handle); owner && owner_was_enabled) enable_window(owner, false);
    if (Window* d = u.window(h)) show_window(d, SW_SHOWNORMAL);
    // The focus starts on the first control that takes it.
    if (Window* d = u.window(h))
        for (Window* c : d->children)
            if (wants_tab(c)) {
                HWND first = c->handle;
                set_focus(c);
                if ((c = u.window(first))) edit_set_text(c, c->text, true);
                break;
            }
    int result = IDCANCEL;
    for (;;) {
        Window* d = u.window(h);
        DialogState* state = control_of<DialogState>(d);
        if (!state || state->ended) {
            if (state) result = state->result;
            break;
        }
        MSG m;
        auto idle = [&] {
            if (Window* owner = u.window(owner_handle)) send_message(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, LPARAM(h.value));
        };
        if (!next_message(m, idle)) {
            post_quit(int(m.wParam));  // leave the quit message for the program's loop
            break;
        }
        if (dialog_key(d, m)) continue;
        translate_message(m);
        dispatch_message(m);
    }
    // The owner is enabled again before the dialog goes, so that it becomes active.
    if (Window* owner = u.window(owner_handle); owner && owner_was_enabled) enable_window(owner, true);
    if (Window* d = u.window(h)) destroy_window(d);
    return result;
}

}  // namespace win16
