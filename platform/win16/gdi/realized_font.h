// A font as a context draws with it: one strike of a face, with bold, italic, underline and
// strikeout simulated where the strike's glyphs lack them. All sizes are device pixels.
#pragma once

#include <windows.h>

#include "drivers/display/framebuffer.h"
#include "font_faces.h"

#include <string_view>

namespace win16 {

class GlyphBatch;

class RealizedFont {
public:
    explicit RealizedFont(const FontChoice& choice) : c_(choice), font_(*choice.strike->font) {}
    static RealizedFont system();

    const FontChoice& choice() const { return c_; }
    const Face& face() const { return *c_.face; }
    int height() const { return font_.height(); }
    int ascent() const { return font_.ascent(); }
    int descent() const { return font_.descent(); }
    int internal_leading() const { return c_.strike->internal_leading; }
    // Emboldening widens every character by the pixel it is smeared over.
    int char_width(unsigned char c) const { return font_.char_width(c) + (c_.bold ? 1 : 0); }
    int text_width(std::string_view text) const;
    int average_width() const { return font_.average_width() + (c_.bold ? 1 : 0); }
    int max_width() const { return font_.max_width() + (c_.bold ? 1 : 0); }
    // How far the slant of simulated italics leans past a string's last advance.
    int overhang() const { return c_.italic ? (ascent() - 1) / 2 : 0; }
    int weight() const { return c_.bold ? FW_BOLD : c_.face->weight; }
    void metrics(TEXTMETRIC& tm) const;

    // Draws the text at its characters' own advances; the x after it.
    int draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink, const Region& clip) const;
    // The glyphs of text in their simulated styles added to a batch, the top left of the first
    // cell at (x, y), each next one advances[i] pixels on (with none, at the characters' own
    // widths); the x after the last. The underline and strikeout are the run's: see draw_lines.
    int add_text(GlyphBatch& batch, int x, int y, std::string_view text, const int* advances = nullptr) const;
    // The underline and the strikeout, if any, under and through a run from x0 to x1.
    void draw_lines(Framebuffer& fb, int x0, int x1, int y, Color ink, const Region& clip) const;
    // The row of a mnemonic's underline, from the cell's top.
    int underline_row() const { return ascent() + 1; }

private:
    void add_char(GlyphBatch& batch, int x, int y, unsigned char c) const;

    FontChoice c_;
    const Font& font_;
};

}  // namespace win16
