// A window procedure as the LONG that GetWindowLong(GWL_WNDPROC) gives and SetWindowLong takes.
// In the 32-bit build it is the procedure's address, as a program of the period expects (it
// casts the value to a FARPROC and calls it through CallWindowProc); a 64-bit build has no
// 32-bit addresses, so there the value is a number that stands for the procedure.
#pragma once

#include <windows.h>

namespace win16 {

LONG value_of(WINDOWPROC proc);
// The procedure a value stands for; null for 0 (or, in a 64-bit build, a value never given).
WINDOWPROC procedure_of(LONG value);

}  // namespace win16
