// What a program may change of a common dialog: a hook, its procedure that hears each of the
// dialog's messages before the dialog handles them (a non-zero answer keeps the dialog's own
// handling from happening); template_loader.h gives a template of its own in place of the dialog's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace win16 {
struct Window;
}

namespace win16::commdlg {

using HookProc = UINT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// Calls the hook as the dialog manager calls a dialog procedure, traced under its exported name.
UINT call_hook(HookProc hook, HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

// A hook field as the trace shows it: the procedure's name, or NULL.
std::string hook_name(HookProc hook);

// A message registered by name (the registered messages of the common dialogs), as
// RegisterWindowMessage registers it but without a call of the program's in the trace.
UINT common_message(const char* name);

// The trace shows the record behind a registered message's lParam as {...}. A message that
// always carries one kind of record (FINDMSGSTRING's FINDREPLACE, COLOROKSTRING's CHOOSECOLOR) is
// described by its name; `text` reads the record at a far address ("" when it cannot be read).
using RecordText = std::string (*)(std::uint32_t far);
void describe_message(const char* name, RecordText text);
// HELPMSGSTRING carries the record of whichever dialog sends it, so the dialog names it: the
// owner hears the message with the dialog in wParam and the caller's record in lParam, which the
// trace shows by `text` while the message is being handled.
void send_help(HWND owner, HWND dialog, LPARAM record, RecordText text);

// Puts the window procedure in place of a control's own (a pane the dialog paints itself).
void subclass_control(Window* dialog, WORD id, WINDOWPROC proc);

}  // namespace win16::commdlg
