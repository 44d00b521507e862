// The sizes a program may give a record in its size field (cbSize, lStructSize): the record's
// size in Windows 3.1's 16-bit layout, or sizeof the record as this build's headers declare it,
// which a period program compiled here passes (the two differ where this build's alignment pads
// a field; the fields are the same, so either size is the record).
#pragma once

#include <windows.h>

namespace win16 {

// The 16-bit layout's size of each record, given beside the calls that take it.
template <class Record>
struct Win16Size;

template <class Record>
inline constexpr DWORD kWin16Size = Win16Size<Record>::value;

template <class Record>
constexpr bool is_record_size(DWORD size) {
    return size == kWin16Size<Record> || size == sizeof(Record);
}

}  // namespace win16
