// The screen as GDI and USER draw on it: the display driver's framebuffer and the system font.
#pragma once

#include "drivers/display/framebuffer.h"
#include "drivers/display/geometry.h"
#include "drivers/display/palette.h"

#include <memory>
#include <optional>
#include <string_view>

namespace win16 {

class Font;

class Screen {
public:
    static Screen& get();

    void resize(int width, int height);
    int width() const { return fb_->width(); }
    int height() const { return fb_->height(); }
    Box box() const { return {0, 0, width(), height()}; }
    Framebuffer& framebuffer() { return *fb_; }
    const Font& system_font() const;

private:
    std::unique_ptr<Framebuffer> fb_ = std::make_unique<Framebuffer>(640, 480);
};

// Windows' COLORREF (0x00BBGGRR) as a screen colour (0x00RRGGBB).
constexpr Color color_of(std::uint32_t colorref) {
    return rgb(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

}  // namespace win16
