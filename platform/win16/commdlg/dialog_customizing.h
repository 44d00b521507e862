// What a program may change of a common dialog: a hook, its procedure that hears each of the
// dialog's messages before the dialog handles them (a non-zero answer keeps the dialog's own
// handling from happening); template_loader.h gives a template of its own in place of the dialog's.
#pragma once

#include <windows.h>

#include "record_size.h"

#include <cstdint>
#include <map>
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

// The trace shows the record behind HELPMSGSTRING's lParam (and behind a dialog's own registered
// messages) by its lStructSize: each dialog gives the size of its record and how it reads.
using RecordText = std::string (*)(std::uint32_t far);
void describe_record(DWORD struct_size, RecordText text);
// ... under each size the dialog takes for its record.
template <class Record>
void describe_record(RecordText text) {
    describe_record(kWin16Size<Record>, text);
    describe_record(sizeof(Record), text);
}
// Shows lParam of the registered message as the record it points to.
void describe_message(const char* name);

// The instance a common dialog's window belongs to: the calling task's.
HINSTANCE caller_instance();

// Puts the window procedure in place of a control's own (a pane the dialog paints itself).
void subclass_control(Window* dialog, WORD id, WINDOWPROC proc);

}  // namespace win16::commdlg
