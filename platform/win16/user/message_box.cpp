// MessageBox: a dialog of the icon its style asks for, a static text and a row of push buttons,
// centred on the screen.
#include "device_context.h"
#include "dialog.h"
#include "drivers/display/font.h"
#include "look.h"
#include "message_box_layout.h"
#include "screen.h"
#include "user.h"

#include <algorithm>
#include <map>

namespace win16 {

namespace {

struct ButtonSpec {
    const char* text;
    int id;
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

// Any button ends the box with its id; Escape and Close give Cancel, or OK where there is no Cancel.
class MessageBoxHandler : public DialogHandler {
public:
    explicit MessageBoxHandler(std::vector<ButtonSpec> buttons) : buttons_(std::move(buttons)) {}
    bool command(Window* dialog, WORD id, WORD) override {
        bool known = std::any_of(buttons_.begin(), buttons_.end(), [&](const ButtonSpec& b) { return b.id == id; });
        if (id == IDCANCEL && !known) {
            bool has_cancel = false;
            for (const auto& b : buttons_) has_cancel |= b.id == IDCANCEL;
            if (has_cancel) return false;
            if (buttons_.size() == 1) end_dialog(dialog, buttons_.front().id);
            return true;
        }
        if (known) end_dialog(dialog, id);
        return true;
    }

private:
    std::vector<ButtonSpec> buttons_;
};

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

// The box's icon is a static control of style SS_ICON, whose picture this procedure draws; all
// else goes to the static class's own.
std::map<std::uint16_t, HICON> g_icon_of;  // by the control's handle

LRESULT CALLBACK icon_static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = begin_paint(w, ps);
        if (!(w = User::get().window(hwnd))) return 0;
        const Icon* icon = find_icon(g_icon_of[hwnd.value]);
        if (DeviceContext* dc = Gdi::get().dc(hdc); dc && icon) {
            Framebuffer& fb = Screen::get().framebuffer();
            for (const Box& b : dc->clip.boxes()) fb.fill(b, scheme::window, dc->clip);
            icon->draw(fb, dc->origin_x, dc->origin_y, dc->clip);
        }
        end_paint(w, ps);
        return 0;
    }
    if (msg == WM_NCDESTROY) g_icon_of.erase(hwnd.value);
    return w->cls->proc(hwnd, msg, wp, lp);
}

void show_icon(Window* control, HICON icon) {
    if (!control) return;
    g_icon_of[control->handle.value] = icon;
    control->proc = icon_static_proc;
}

}  // namespace

int message_box(Window* owner, const char* text, const char* caption, UINT style) {
    const Font& font = Screen::get().system_font();
    std::vector<ButtonSpec> buttons = buttons_for(style);
    int button_w = 64;
    for (const auto& b : buttons) button_w = std::max(button_w, font.mnemonic_text_width(b.text) + 16);

    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    const Icon* icon = box_icon(style);
    const MessageBoxLayout l = layout_message_box(font, body, title, std::vector<int>(buttons.size(), button_w),
                                                  icon != nullptr, Screen::get().box());
    const Box screen = Screen::get().box();
    int left = (screen.width() - l.width) / 2, top = (screen.height() - l.height) / 2;

    MessageBoxHandler handler(buttons);
    Window* dialog = create_dialog(owner, title, {left, top, left + l.width, top + l.height}, &handler);
    if (!dialog) return 0;
    if (icon) show_icon(add_control(dialog, "STATIC", "", SS_ICON, l.icon, 0xFFFF), icon->handle);
    add_control(dialog, "STATIC", body, (l.text_centred ? SS_CENTER : SS_LEFT) | SS_NOPREFIX, l.text, 0xFFFF);
    int default_index = std::clamp(int((style & MB_DEFMASK) >> 8), 0, int(buttons.size()) - 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DWORD bs = (int(i) == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
        add_control(dialog, "BUTTON", buttons[i].text, bs, l.buttons[i], WORD(buttons[i].id));
    }
    // The focus starts on the default button, not the first.
    if (Window* def = dialog_item(dialog, WORD(buttons[std::size_t(default_index)].id))) {
        std::erase(dialog->children, def);
        dialog->children.insert(dialog->children.begin() + (icon ? 2 : 1), def);
    }
    return run_modal(dialog);
}

}  // namespace win16
