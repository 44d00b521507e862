// The mouse's settings, and raw mouse input as they make the system see it.
#include "mouse.h"

#include "input.h"
#include "screen.h"

#include <algorithm>

namespace win16 {

Mouse& Mouse::get() {
    static Mouse mouse;
    return mouse;
}

void Mouse::hold(int& x, int& y) const {
    Box area = clip.value_or(Screen::get().box());
    x = std::clamp(x, area.left, std::max(area.left, area.right - 1));
    y = std::clamp(y, area.top, std::max(area.top, area.bottom - 1));
}

void Mouse::adjust(InputEvent& e) const {
    if (swapped && e.button < 2) e.button ^= 1;
    if (clip) hold(e.x, e.y);
}

}  // namespace win16
