// Messages whose lParam points to a block of the system's own (a record, a string, a buffer):
// a far pointer to it for as long as the message is out, in the 32-bit and the 64-bit build.
#pragma once

#include "far_pointers.h"
#include "user.h"

#include <string>

namespace win16 {

template <class Record>
LRESULT send_record(Window* to, UINT msg, WPARAM wp, Record& record) {
    ScopedFarPointer far(&record, sizeof record);
    return send_message(to, msg, wp, far.lparam());
}

// The string with its NUL (or a buffer of text.size() bytes, which the receiver may fill).
inline LRESULT send_text(Window* to, UINT msg, WPARAM wp, std::string& text) {
    ScopedFarPointer far(text.data(), text.size() + 1);
    return send_message(to, msg, wp, far.lparam());
}

}  // namespace win16
