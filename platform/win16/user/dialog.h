// What the session's own code asks of any dialog (message boxes, the common dialogs, a program's
// dialogs from templates): its controls by id and by a button's text; and MessageBox.
#pragma once

#include <windows.h>

#include <string_view>

namespace win16 {

struct Window;

Window* dialog_item(Window* dialog, WORD id);
// A dialog of the dialog manager.
bool is_dialog(const Window* w);
// The push button of a dialog with this text (without '&'), or null.
Window* dialog_button(Window* dialog, std::string_view label);

// A modal message box over `owner` (or none), ended by one of its buttons; 0 when it cannot be made.
int message_box(Window* owner, const char* text, const char* caption, UINT style);

}  // namespace win16
