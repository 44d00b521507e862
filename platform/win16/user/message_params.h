// How a message's lParam looks in the trace. Where lParam is a far pointer (WM_CREATE's
// CREATESTRUCT, WM_GETMINMAXINFO's MINMAXINFO, WM_SETTEXT's string, ...), the trace shows what
// it points to, never the address, so that a trace reads the same on every run and every build.
#pragma once

#include <windows.h>

#include <string>

namespace win16 {

// lParam as the call receives it: the record or string it points to, `&buffer` for a buffer
// that the call only fills, or the value in hex (also a pointer that points to nothing).
std::string shown_lparam(UINT msg, WPARAM wp, LPARAM lp);

// What the call wrote into the memory behind lParam, shown after its result as ", {...}" or
// ", \"text\""; empty for messages whose lParam is no pointer or is only read.
std::string filled_lparam(UINT msg, WPARAM wp, LPARAM lp, LRESULT result);

}  // namespace win16
