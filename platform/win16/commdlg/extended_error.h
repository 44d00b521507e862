// COMMDLG's extended error: why the last common dialog call failed, or 0 when it succeeded or the
// user cancelled. One value for the whole session, as COMMDLG keeps it in its one data segment.
#pragma once

#include <commdlg.h>

#include <string>

namespace win16::commdlg {

// Every common dialog function calls this first with 0, and again with the code when it fails.
void set_extended_error(DWORD code);
DWORD extended_error();

// The code's name ("CDERR_STRUCTSIZE", ...), or its number in hex when it has none.
std::string extended_error_name(DWORD code);

}  // namespace win16::commdlg
