// The font a control was given by WM_SETFONT, as the look draws with it: GDI's realisation of
// the font object at the display, its simulated bold, italics, underline and strikeout included.
#pragma once

#include <windows.h>

#include "realized_font.h"
#include "user/look/text_font.h"

#include <memory>

namespace win16 {

class ControlFont final : public look::TextFont {
public:
    explicit ControlFont(const RealizedFont& font) : font_(font) {}
    int height() const override { return font_.height(); }
    int ascent() const override { return font_.ascent(); }
    int average_width() const override { return font_.average_width(); }
    int char_width(unsigned char c) const override { return font_.char_width(c); }
    int text_width(std::string_view text) const override { return font_.text_width(text); }
    int draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink, std::optional<Color> background,
                  const Region& clip) const override;

private:
    RealizedFont font_;
};

// What every control that shows text keeps of WM_SETFONT: the handle it was given (NULL: the
// system font) and that font realised, which it measures and draws its text in.
class ControlFontSlot {
public:
    HFONT handle() const { return handle_; }
    const look::TextFont& text_font() const { return font_ ? *font_ : look::system_text_font(); }
    // WM_SETFONT's font; a handle that is no font draws in the system font, as NULL does.
    void set(HFONT font);

private:
    HFONT handle_;
    std::shared_ptr<const ControlFont> font_;
};

}  // namespace win16
