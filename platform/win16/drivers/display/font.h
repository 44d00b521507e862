// The system font: a proportional bitmap font in a 16-pixel cell, converted at build time from a
// font that Debian ships (see README.md), with the measuring and drawing that TextOut and USER need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drivers/display/framebuffer.h"

namespace win16 {

class GlyphBatch;
struct FontData;

class Font {
public:
    // The one system font of the session.
    static const Font& system();
    // The small font, in which icon titles are written.
    static const Font& small();
    // Any other converted strike (GDI's faces). The table is used as it is, so a font costs
    // nothing to make and a static one is made at compile time.
    constexpr explicit Font(const FontData& data) : data_(data) {}

    int height() const;         // the cell: every line of text is this tall
    int ascent() const;         // cell top to baseline
    int descent() const { return height() - ascent(); }
    int average_width() const;  // as Windows reports tmAveCharWidth
    int max_width() const;
    const char* family() const;  // e.g. "Helvetica Bold"
    const char* source() const;  // the font file it was converted from
    const char* copyright() const;

    int char_width(unsigned char c) const;
    int text_width(std::string_view text) const;
    // Whether the font has a glyph of its own for c (else c shows as the default box).
    bool has_glyph(unsigned char c) const;
    // The converted table itself, for drawing that changes the glyphs (GDI's simulated styles).
    const FontData& data() const { return data_; }

    // Draws text with the top left of its first cell at (x, y); with `background`, the cells are
    // filled first, as an opaque TextOut does. Returns the x after the last character.
    int draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color foreground,
                  std::optional<Color> background, const Region& clip) const;
    // The glyphs of text added to a batch, the top left of the first cell at (x, y), each next one
    // advances[i] pixels on (with none, at the glyphs' own advances); the x after the last.
    int add_glyphs(GlyphBatch& batch, int x, int y, std::string_view text, const int* advances = nullptr) const;

    // Text with '&' marking the next character as the mnemonic (drawn underlined); "&&" is one '&'.
    int mnemonic_text_width(std::string_view text) const;
    int draw_mnemonic_text(Framebuffer& fb, int x, int y, std::string_view text, Color foreground,
                           std::optional<Color> background, const Region& clip) const;
    // The text as shown ('&' markers taken out) and the mnemonic character, 0 when there is none.
    static std::string strip_mnemonic(std::string_view text);
    static char mnemonic_of(std::string_view text);

private:
    const FontData& data_;
};

}  // namespace win16
