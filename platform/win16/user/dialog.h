// Dialogs made of the system's own controls (push buttons, static text, edit fields, list boxes),
// run modally over their owner. Message boxes and the common dialogs are built on them.
#pragma once

#include <windows.h>

#include "controls/control.h"
#include "drivers/display/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace win16 {

struct Window;

// What a dialog does with its controls' notifications. Unhandled IDOK and IDCANCEL end the dialog.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual void init(Window*) {}
    // True when handled.
    virtual bool command(Window* dialog, WORD id, WORD notification) = 0;
};

// The dialog class's own state, which a dialog window owns as a control window owns its control.
class DialogState : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    DialogHandler* handler = nullptr;
    bool ended = false;
    int result = 0;
};

// A dialog whose client area is `client` (screen pixels), owned by `owner`; not shown yet.
Window* create_dialog(Window* owner, std::string_view title, const Box& client, DialogHandler* handler);
// Shows the dialog, disables its owner and runs the dialog's loop until end_dialog.
int run_modal(Window* dialog);
void end_dialog(Window* dialog, int result);
Window* dialog_item(Window* dialog, WORD id);
bool is_dialog(const Window* w);
// The push button of a dialog with this text (without '&'), or null.
Window* dialog_button(Window* dialog, std::string_view label);

int message_box(Window* owner, const char* text, const char* caption, UINT style);

}  // namespace win16
