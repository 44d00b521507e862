// The system's cursors, as LoadCursor(NULL, IDC_...) gives them: 32 by 32 monochrome pictures
// with an AND and an XOR mask and a hot spot, drawn in the style of the period.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace win16 {

struct CursorPicture {
    int hot_x = 0, hot_y = 0;
    // One word a row, the leftmost pixel in the top bit. AND 1, XOR 0: the screen shows through;
    // AND 0: black (XOR 0) or white (XOR 1); AND 1, XOR 1: the screen inverted.
    std::array<std::uint32_t, 32> and_mask{}, xor_mask{};
};

// How many system cursors there are, and the n-th (in the order of their IDC_ numbers: 32512 to
// 32516, then 32640 to 32645).
inline constexpr int kSystemCursors = 11;
const CursorPicture& system_cursor(int n);
// The picture of a cursor handle, the system's or a program's; null for a handle that is no cursor.
const CursorPicture* cursor_picture(HCURSOR h);
// The handle of the n-th system cursor.
HCURSOR system_cursor_handle(int n);

}  // namespace win16
