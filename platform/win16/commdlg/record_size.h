// The lStructSize that the common dialogs take: the size of the record in Windows 3.1's 16-bit
// layout, or sizeof the record as this build's commdlg.h declares it, which a period program
// compiled here passes (the two differ where this build's alignment pads a field).
#pragma once

#include <commdlg.h>

namespace win16::commdlg {

template <class Record>
struct Win16Size;
template <> struct Win16Size<OPENFILENAME> { static constexpr DWORD value = 72; };
template <> struct Win16Size<CHOOSECOLOR> { static constexpr DWORD value = 32; };
template <> struct Win16Size<CHOOSEFONT> { static constexpr DWORD value = 46; };
template <> struct Win16Size<FINDREPLACE> { static constexpr DWORD value = 36; };
template <> struct Win16Size<PRINTDLG> { static constexpr DWORD value = 52; };

template <class Record>
inline constexpr DWORD kWin16Size = Win16Size<Record>::value;

// CDERR_STRUCTSIZE for a record of neither size, else 0.
template <class Record>
DWORD struct_size_error(const Record& r) {
    return r.lStructSize == kWin16Size<Record> || r.lStructSize == sizeof(Record) ? 0 : CDERR_STRUCTSIZE;
}

}  // namespace win16::commdlg
