// The lStructSize that the common dialogs take: either size that win16_record_size.h allows,
// for the common dialogs' records.
#pragma once

#include <commdlg.h>

#include "win16_record_size.h"

namespace win16 {

template <> struct Win16Size<OPENFILENAME> { static constexpr DWORD value = 72; };
template <> struct Win16Size<CHOOSECOLOR> { static constexpr DWORD value = 32; };
template <> struct Win16Size<CHOOSEFONT> { static constexpr DWORD value = 46; };
template <> struct Win16Size<FINDREPLACE> { static constexpr DWORD value = 36; };
template <> struct Win16Size<PRINTDLG> { static constexpr DWORD value = 52; };

namespace commdlg {

// CDERR_STRUCTSIZE for a record of neither size, else 0.
template <class Record>
DWORD struct_size_error(const Record& r) {
    return is_record_size<Record>(r.lStructSize) ? 0 : CDERR_STRUCTSIZE;
}

}  // namespace commdlg
}  // namespace win16
