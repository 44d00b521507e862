// The mouse as the system keeps it beyond its position and buttons (User): the cursor shown and
// how often it is hidden, the rectangle it is held in and whether the buttons are swapped (the
// double-click time is User's). Programs change these through the cursor and mouse functions.
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"

#include <cstdint>
#include <optional>

namespace win16 {

struct InputEvent;

class Mouse {
public:
    static Mouse& get();

    HCURSOR cursor;        // the cursor shown (SetCursor, or the class's through WM_SETCURSOR)
    int show_count = 0;    // ShowCursor's count: the cursor shows while it is 0 or more
    std::optional<Box> clip;  // ClipCursor's rectangle, in screen pixels
    bool swapped = false;  // SwapMouseButton: the left button acts as the right and back

    // A raw mouse event as the system sees it: the buttons swapped when they are, the point held
    // inside the clip rectangle.
    void adjust(InputEvent& e) const;
    // A point held inside the clip rectangle (and the screen).
    void hold(int& x, int& y) const;
};

}  // namespace win16
