// The font the look draws a control's text in: the system font unless the control was given
// another, which USER realises from GDI's font and hands to the look as a TextFont.
#pragma once

#include "drivers/display/font.h"
#include "drivers/display/framebuffer.h"

#include <optional>
#include <string_view>

namespace win16::look {

class TextFont {
public:
    virtual ~TextFont() = default;
    virtual int height() const = 0;  // the cell: every line of text is this tall
    virtual int ascent() const = 0;
    virtual int average_width() const = 0;
    virtual int char_width(unsigned char c) const = 0;
    virtual int text_width(std::string_view text) const = 0;
    // Draws text with the top left of its first cell at (x, y), the cells filled with
    // `background` first when there is one; the x after it.
    virtual int draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink,
                          std::optional<Color> background, const Region& clip) const = 0;

    // Text with '&' marking the next character as the mnemonic (drawn underlined); "&&" is one '&'.
    int mnemonic_text_width(std::string_view text) const { return text_width(Font::strip_mnemonic(text)); }
    int draw_mnemonic_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink,
                           std::optional<Color> background, const Region& clip) const;
};

// One of the display driver's fonts as it is, with nothing simulated.
class PlainTextFont final : public TextFont {
public:
    explicit PlainTextFont(const Font& font) : font_(font) {}
    int height() const override { return font_.height(); }
    int ascent() const override { return font_.ascent(); }
    int average_width() const override { return font_.average_width(); }
    int char_width(unsigned char c) const override { return font_.char_width(c); }
    int text_width(std::string_view text) const override { return font_.text_width(text); }
    int draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink, std::optional<Color> background,
                  const Region& clip) const override {
        return font_.draw_text(fb, x, y, text, ink, background, clip);
    }

private:
    const Font& font_;
};

// The system font, in which every control draws until it is given another.
const TextFont& system_text_font();

}  // namespace win16::look
