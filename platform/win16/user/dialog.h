// Dialogs made of the system's own controls (push buttons, static text, edit fields, list boxes),
// run modally over their owner. Message boxes and the common dialogs are built on them.
#pragma once

#include <windows.h>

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

struct ControlState {
    enum class Kind { Dialog, Button, Static, Edit, ListBox } kind;
    // Buttons.
    bool pressed = false;
    bool tracking = false;
    // Edit fields.
    int sel_start = 0, sel_end = 0;
    std::size_t limit = 255;
    // List boxes.
    std::vector<std::string> items;
    int top = 0, selected = -1;
    // Dialogs.
    DialogHandler* handler = nullptr;
    bool ended = false;
    int result = 0;
};

// A dialog whose client area is `client` (screen pixels), owned by `owner`; not shown yet.
Window* create_dialog(Window* owner, std::string_view title, const Box& client, DialogHandler* handler);
// A control at `box` in the dialog's client coordinates.
// The predefined control classes, registered at the first window a program creates.
void register_control_classes();
Window* add_control(Window* dialog, const char* cls, std::string_view text, DWORD style, const Box& box, WORD id);
// Shows the dialog, disables its owner and runs the dialog's loop until end_dialog.
int run_modal(Window* dialog);
void end_dialog(Window* dialog, int result);
Window* dialog_item(Window* dialog, WORD id);
bool is_dialog(const Window* w);
// The push button of a dialog with this text (without '&'), or null.
Window* dialog_button(Window* dialog, std::string_view label);

// Edit fields and list boxes, as the common dialogs drive them.
void edit_set_text(Window* edit, std::string_view text, bool select_all);
void list_set_items(Window* list, std::vector<std::string> items, int selected);
int list_selected(const Window* list);
std::string list_text(const Window* list, int index);

int message_box(Window* owner, const char* text, const char* caption, UINT style);

}  // namespace win16
