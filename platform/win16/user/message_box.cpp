// MessageBox: a dialog of a static text and a row of push buttons, centred on the screen.
#include "dialog.h"
#include "drivers/display/font.h"
#include "look.h"
#include "screen.h"
#include "user.h"

#include <algorithm>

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

}  // namespace

int message_box(Window* owner, const char* text, const char* caption, UINT style) {
    const Font& font = Screen::get().system_font();
    Box screen = Screen::get().box();
    std::vector<ButtonSpec> buttons = buttons_for(style);
    const int margin = 16, button_h = 24, gap = 12;
    int button_w = 64;
    for (const auto& b : buttons) button_w = std::max(button_w, font.mnemonic_text_width(b.text) + 16);
    int row_w = int(buttons.size()) * button_w + int(buttons.size() - 1) * gap;

    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    look::Size size = look::measure_text(body, screen.width() * 3 / 4, true);
    int client_w = std::max({size.width + 2 * margin, row_w + 2 * margin, font.text_width(title) + 48});
    client_w = std::min(client_w, screen.width() - 16);
    int client_h = margin + std::max(size.height, font.height()) + margin + button_h + gap;
    int left = (screen.width() - client_w) / 2, top = (screen.height() - client_h) / 2;

    MessageBoxHandler handler(buttons);
    Window* dialog = create_dialog(owner, title, {left, top, left + client_w, top + client_h}, &handler);
    if (!dialog) return 0;
    add_control(dialog, "STATIC", body, SS_CENTER | SS_NOPREFIX,
                {margin, margin, client_w - margin, margin + std::max(size.height, font.height())}, 0xFFFF);
    int default_index = std::clamp(int((style & MB_DEFMASK) >> 8), 0, int(buttons.size()) - 1);
    int x = (client_w - row_w) / 2, y = client_h - gap - button_h;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DWORD bs = (int(i) == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
        add_control(dialog, "BUTTON", buttons[i].text, bs, {x, y, x + button_w, y + button_h}, WORD(buttons[i].id));
        x += button_w + gap;
    }
    // The focus starts on the default button, not the first.
    if (Window* def = dialog_item(dialog, WORD(buttons[std::size_t(default_index)].id))) {
        std::erase(dialog->children, def);
        dialog->children.insert(dialog->children.begin() + 1, def);
    }
    return run_modal(dialog);
}

}  // namespace win16
