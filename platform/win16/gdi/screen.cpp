// The session's one screen.
#include "screen.h"

#include "drivers/display/font.h"

namespace win16 {

Screen& Screen::get() {
    static Screen screen;
    return screen;
}

void Screen::resize(int width, int height) { fb_ = std::make_unique<Framebuffer>(width, height); }

const Font& Screen::system_font() const { return Font::system(); }

}  // namespace win16
