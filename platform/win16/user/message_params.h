// How a message's lParam looks in the trace. Where lParam is a far pointer (WM_CREATE's
// CREATESTRUCT, WM_GETMINMAXINFO's MINMAXINFO, WM_SETTEXT's string, ...), the trace shows what
// it points to, never the address, so that a trace reads the same on every run and every build.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "trace.h"

namespace win16 {

// lParam as the call receives it: the record or string it points to, `&buffer` for a buffer
// that the call only fills, or the value in hex (also a pointer that points to nothing).
std::string shown_lparam(UINT msg, WPARAM wp, LPARAM lp);

// What the call wrote into the memory behind lParam, shown after its result as ", {...}" or
// ", \"text\""; empty for messages whose lParam is no pointer or is only read.
std::string filled_lparam(UINT msg, WPARAM wp, LPARAM lp, LRESULT result);

// hwnd, message, wParam and lParam, and the result with what the call filled, as above, written
// straight into the trace's line: without a string of their own where lParam is no pointer.
void write_message_arguments(TraceLine& line, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void write_message_result(TraceLine& line, UINT msg, WPARAM wp, LPARAM lp, LRESULT result, HWND hwnd = {});
// The message, wParam and lParam alone, named and shown as the window `receiver` would be sent
// them (SendDlgItemMessage's control, which its line names by id).
void write_message_to(TraceLine& line, HWND receiver, UINT msg, WPARAM wp, LPARAM lp);
// "NAME(hwnd, message, wParam, lParam)" for a call that carries a message (callee: "NAME(").
void write_message_call(TraceLine& line, const TraceName& callee, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// The messages of a control class (WM_USER and above mean something else in each class): a
// message's name, its lParam as the call receives it (a string, "&buffer", or "" for the value
// in hex) and what the call filled (", ..." or ""), each seen from the receiving window.
struct Window;
struct ClassMessage {
    UINT message;
    const char* name;
    std::string (*shown)(const Window* w, WPARAM wp, LPARAM lp);
    std::string (*filled)(const Window* w, WPARAM wp, LPARAM lp, LRESULT result);
};
void add_class_messages(const char* class_name, const ClassMessage* messages, std::size_t count);

// Messages private to some windows of a module (a common dialog's own WM_USER messages, which
// the dialog class names otherwise): the module's lookup gives a window's table, empty for a
// window that is not one of its own. Asked before the window's class.
using PrivateMessages = std::span<const ClassMessage> (*)(const Window* w);
void add_private_messages(PrivateMessages lookup);

// A registered message whose lParam points to a record (FINDMSGSTRING's FINDREPLACE): shown as
// the record, or "" when it cannot be read.
void add_registered_record(UINT message, std::string (*shown)(std::uint32_t far));

}  // namespace win16
