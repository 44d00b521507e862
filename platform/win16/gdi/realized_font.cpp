// Drawing and measuring a realised font: the strike's glyphs, smeared one pixel right for bold
// and sheared row by row for italics.
#include "realized_font.h"

#include "drivers/display/glyph_batch.h"
#include "font_data.h"

namespace win16 {

RealizedFont RealizedFont::system() {
    static const FontChoice choice{&system_face(), &system_face().strikes.front()};
    return RealizedFont(choice);
}

int RealizedFont::text_width(std::string_view text) const {
    int w = font_.text_width(text);
    return c_.bold ? w + int(text.size()) : w;
}

void RealizedFont::metrics(TEXTMETRIC& tm) const {
    tm = TEXTMETRIC{};
    tm.tmHeight = short(height());
    tm.tmAscent = short(ascent());
    tm.tmDescent = short(descent());
    tm.tmInternalLeading = short(internal_leading());
    tm.tmExternalLeading = 0;
    tm.tmAveCharWidth = short(average_width());
    tm.tmMaxCharWidth = short(max_width());
    tm.tmWeight = short(weight());
    tm.tmItalic = c_.italic;
    tm.tmUnderlined = c_.underline;
    tm.tmStruckOut = c_.strikeout;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 128;
    tm.tmBreakChar = 32;
    // The low bit set means a variable pitch, as the period's header notes (the opposite of
    // LOGFONT's FIXED_PITCH).
    tm.tmPitchAndFamily = BYTE((face().fixed_pitch() ? 0 : 1) | (face().pitch_and_family & 0xF0));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = short(overhang());
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
}

void RealizedFont::add_char(GlyphBatch& batch, int x, int y, unsigned char c) const {
    const int passes = c_.bold ? 2 : 1;
    const char ch = static_cast<char>(c);
    for (int p = 0; p < passes; ++p) {
        if (!c_.italic) {
            font_.add_glyphs(batch, x + p, y, std::string_view(&ch, 1));
            continue;
        }
        // Each row leans right by half its height above the baseline.
        const GlyphData& g = font_.data().glyphs[c];
        for (int r = 0; r < height(); ++r) {
            if (!g.rows[r]) continue;
            const int lean = (ascent() - 1 - r) >= 0 ? (ascent() - 1 - r) / 2 : -((r - ascent() + 2) / 2);
            batch.add(x + g.left + p + lean, y + r, &g.rows[r], 1, g.width);
        }
    }
}

int RealizedFont::add_text(GlyphBatch& batch, int x, int y, std::string_view text, const int* advances) const {
    if (!c_.bold && !c_.italic) return font_.add_glyphs(batch, x, y, text, advances);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        add_char(batch, x, y, c);
        x += advances ? advances[i] : char_width(c);
    }
    return x;
}

int RealizedFont::draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink, const Region& clip) const {
    GlyphBatch glyphs(fb, ink, clip);
    return add_text(glyphs, x, y, text);
}

void RealizedFont::draw_lines(Framebuffer& fb, int x0, int x1, int y, Color ink, const Region& clip) const {
    if (x1 <= x0) return;
    if (c_.underline) fb.hline(x0, x1, y + underline_row(), ink, clip);
    // Through the middle of the lower-case letters.
    if (c_.strikeout) fb.hline(x0, x1, y + ascent() - (ascent() - internal_leading()) / 3, ink, clip);
}

}  // namespace win16
