// The dialog helpers that the session's own code uses on any dialog.
#include "dialog.h"

#include "controls/button.h"
#include "dialog_manager.h"
#include "drivers/display/font.h"
#include "user.h"

#include <cctype>
#include <string>

namespace win16 {

// Searches a dialog's direct children in order, by id or by push-button label; the first match
// wins and null means none.
bool is_dialog(const Window* w) { return dialog_of(w) != nullptr; }

Window* dialog_item(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

Window* dialog_button(Window* dialog, std::string_view label) {
    for (Window* c : dialog->children) {
        if (!Button::is_push_button(c)) continue;
        // Stripped before the sizes are compared, so a button "&OK" counts two characters and
        // matches "ok".
        std::string shown = Font::strip_mnemonic(c->text);
        if (shown.size() != label.size()) continue;
        bool same = true;
        // Equal sizes keep label[i] in range here.
        for (std::size_t i = 0; i < shown.size(); ++i)
            same &= std::tolower(static_cast<unsigned char>(shown[i])) == std::tolower(static_cast<unsigned char>(label[i]));
        if (same) return c;
    }
    return nullptr;
}

}  // namespace win16
