// The session's one screen.
#include "screen.h"

#include "drivers/display/font.h"

namespace win16 {

Screen& Screen::get() {
    static Screen screen;
    return screen;
}

void Screen::resize(int width, int height) {
    if (width == fb_->width() && height == fb_->height()) return;  // a screen is 1 MB or more: build it once
    fb_ = std::make_unique<Framebuffer>(width, height);
}

const Font& Screen::system_font() const { return Font::system(); }

}  // namespace win16
