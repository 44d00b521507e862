// MessageBox: a modal dialog of the dialog manager, made from a template in memory: the icon that
// the style asks for (a static of style SS_ICON), the text (a static) and a row of push buttons
// with the standard ids, centred on the screen. The box's own procedure ends it with the id of
// the button chosen, and asks the owner for its colours.
#include "dialog.h"
#include "dialog_manager.h"
#include "drivers/display/font.h"
#include "icon.h"
#include "kernel.h"
#include "message_box_layout.h"
#include "procedure_values.h"
#include "screen.h"
#include "user.h"

#include <algorithm>
#include <map>
#include <utility>

namespace win16 {

namespace {

struct ButtonSpec {
    const char* text;
    WORD id;
};

std::vector<ButtonSpec> buttons_for(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL: return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
        case MB_ABORTRETRYIGNORE: return {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
        case MB_YESNOCANCEL: return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
        case MB_YESNO: return {{"&Yes", IDYES}, {"&No", IDNO}};
        case MB_RETRYCANCEL: return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
        default: return {{"OK", IDOK}};
    }
}

// The icon that the style asks for: MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK.
const Icon* box_icon(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONHAND: return system_icon(32513);         // IDI_HAND
        case MB_ICONQUESTION: return system_icon(32514);     // IDI_QUESTION
        case MB_ICONEXCLAMATION: return system_icon(32515);  // IDI_EXCLAMATION
        case MB_ICONASTERISK: return system_icon(32516);     // IDI_ASTERISK
        default: return nullptr;
    }
}

constexpr WORD kIconId = 0xFFFF, kTextId = 0xFFFF;

// What the box's procedure knows of a box: its buttons, the default one, its icon and its owner.
struct MessageBoxState {
    std::vector<ButtonSpec> buttons;
    WORD default_id = IDOK;
    HICON icon;
    HWND owner;

    bool has(WORD id) const {
        return std::any_of(buttons.begin(), buttons.end(), [&](const ButtonSpec& b) { return b.id == id; });
    }
};

// The boxes open now, by window (boxes nest: a message sent into one's loop may open another);
// the one being made until its WM_INITDIALOG.
std::map<WORD, MessageBoxState*> g_open;
MessageBoxState* g_being_made = nullptr;

void end_box(Window* box, int result) {
    if (Dialog* d = dialog_of(box)) {
        d->ended = true;
        d->result = result;
    }
}

// A box with an owner lets the owner colour it, as a dialog's procedure colours its dialog: the
// box's background asks CTLCOLOR_MSGBOX (the box's DC, the box), its statics CTLCOLOR_STATIC.
// An owner that answers 0 leaves the defaults.
BOOL owner_colors(const MessageBoxState& s, HWND box, WPARAM wp, LPARAM lp) {
    Window* owner = User::get().window(s.owner);
    if (!owner || (HIWORD(lp) != CTLCOLOR_DLG && HIWORD(lp) != CTLCOLOR_STATIC)) return FALSE;
    if (HIWORD(lp) == CTLCOLOR_DLG) lp = MAKELPARAM(box.value, CTLCOLOR_MSGBOX);
    return BOOL(WORD(send_message(owner, WM_CTLCOLOR, wp, lp)));
}

BOOL CALLBACK message_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG && g_being_made) g_open[hwnd.value] = std::exchange(g_being_made, nullptr);
    auto found = g_open.find(hwnd.value);
    Window* box = User::get().window(hwnd);
    if (found == g_open.end() || !box) return FALSE;
    MessageBoxState& s = *found->second;
    switch (msg) {
        case WM_INITDIALOG:
            if (Window* icon = dialog_item(box, kIconId); icon && s.icon) send_message(icon, STM_SETICON, s.icon.value, 0);
            // The focus goes to the default button once the box is shown and active (set now, it
            // would leave the owner's focus window before the box cancels its mode).
            if ((box = User::get().window(hwnd)))
                if (Dialog* d = dialog_of(box); d && dialog_item(box, s.default_id))
                    d->focus = dialog_item(box, s.default_id)->handle;
            return FALSE;
        case WM_COMMAND: {
            const WORD id = WORD(wp);
            // Escape and Close: Cancel where the box has it, the one button of a box with one,
            // else nothing (Yes and No must be chosen).
            if (s.has(id)) end_box(box, id);
            else if (id == IDCANCEL && s.buttons.size() == 1) end_box(box, s.buttons.front().id);
            return TRUE;
        }
        case WM_CTLCOLOR: return owner_colors(s, hwnd, wp, lp);
        case WM_NCDESTROY: g_open.erase(hwnd.value); return FALSE;
        default: return FALSE;
    }
}

// Pixels of the box to the dialog units of its template: a place to the nearest unit, a size up
// to at least as many pixels.
struct UnitBox {
    short x, y, cx, cy;
};
UnitBox to_units(const Box& px) {
    const DialogBaseUnits b = dialog_base_units();
    auto across = [&](int u) { return u * b.x / 4; };
    auto down = [&](int u) { return u * b.y / 8; };
    const int x = (px.left * 4 + b.x / 2) / b.x, y = (px.top * 8 + b.y / 2) / b.y;
    int cx = px.width() * 4 / b.x, cy = px.height() * 8 / b.y;
    while (across(x + cx) - across(x) < px.width()) ++cx;
    while (down(y + cy) - down(y) < px.height()) ++cy;
    return {short(x), short(y), short(cx), short(cy)};
}

DialogItemTemplate item(const char* cls, const std::string& text, WORD id, DWORD style, const Box& px) {
    DialogItemTemplate t;
    t.class_name = cls;
    t.text.text = text;
    t.id = id;
    t.style = WS_CHILD | WS_VISIBLE | style;
    const UnitBox u = to_units(px);
    t.x = u.x, t.y = u.y, t.cx = u.cx, t.cy = u.cy;
    return t;
}

// The instance the box is made for: the calling task's, else its owner's.
HINSTANCE box_instance(const Window* owner) {
    if (Task* task = Kernel::get().current_task(); task && task->instance) return task->instance->handle;
    return owner ? owner->instance : HINSTANCE{};
}

}  // namespace

int message_box(Window* owner, const char* text, const char* caption, UINT style) {
    const Font& font = Screen::get().system_font();
    MessageBoxState state;
    state.buttons = buttons_for(style);
    const auto& buttons = state.buttons;
    int button_w = 64;
    for (const auto& b : buttons) button_w = std::max(button_w, font.mnemonic_text_width(b.text) + 16);

    const std::string body = text ? text : "";
    const std::string title = caption ? caption : "Error";
    const Icon* icon = box_icon(style);
    const Box screen = Screen::get().box();
    const MessageBoxLayout l =
        layout_message_box(font, body, title, std::vector<int>(buttons.size(), button_w), icon != nullptr, screen);

    DialogTemplate t;
    t.style = DS_MODALFRAME | DS_ABSALIGN | WS_POPUP | WS_CAPTION | WS_SYSMENU | ((style & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    const int left = (screen.width() - l.width) / 2, top = (screen.height() - l.height) / 2;
    const UnitBox u = to_units({left, top, left + l.width, top + l.height});
    t.x = u.x, t.y = u.y, t.cx = u.cx, t.cy = u.cy;
    t.caption = title;
    if (icon) {
        t.items.push_back(item("STATIC", "", kIconId, SS_ICON, l.icon));
        state.icon = icon->handle;
    }
    t.items.push_back(item("STATIC", body, kTextId, (l.text_centred ? SS_CENTER : SS_LEFT) | SS_NOPREFIX, l.text));
    const std::size_t default_index = std::min<std::size_t>((style & MB_DEFMASK) >> 8, buttons.size() - 1);
    state.default_id = buttons[default_index].id;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DWORD bs = (i == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
        t.items.push_back(item("BUTTON", buttons[i].text, buttons[i].id, bs, l.buttons[i]));
    }
    state.owner = owner ? owner->top_level()->handle : HWND{};

    g_being_made = &state;
    DLGPROC proc = win16_abi::procedure_cast<std::remove_pointer_t<DLGPROC>>(&message_box_proc);
    Window* box = create_dialog_from_template(t, {box_instance(owner), state.owner, proc, 0, true});
    g_being_made = nullptr;
    int result = box ? run_dialog_box(box->handle) : 0;
    std::erase_if(g_open, [&](const auto& open) { return open.second == &state; });
    return result < 0 ? 0 : result;
}

}  // namespace win16
