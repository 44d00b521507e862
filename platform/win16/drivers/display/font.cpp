// Text in the system font: glyph rows from the converted table, a line's glyphs drawn together.
#include "drivers/display/font.h"

#include "drivers/display/glyph_batch.h"
#include "font_data.h"

namespace win16 {

// Measures and draws single lines of text from a table of 256 glyphs indexed by character code.
// Widths are sums of the glyphs' advances, and drawing moves the pen by those same advances, so
// text_width matches the distance that draw_text covers. Text with '&' markers goes through
// each_shown, which stripping, measuring and drawing share, so they agree on which characters
// appear and which one is underlined.
extern const FontData system_font_data;
extern const FontData small_font_data;

// Made on the first call and kept from then on. A Font holds only a reference to its table, so the
// table must outlive it.
const Font& Font::system() {
    static const Font font(system_font_data);
    return font;
}

const Font& Font::small() {
    static const Font font(small_font_data);
    return font;
}

int Font::height() const { return data_.height; }
int Font::ascent() const { return data_.ascent; }
int Font::average_width() const { return data_.average_width; }
int Font::max_width() const { return data_.max_width; }
const char* Font::family() const { return data_.family; }
const char* Font::source() const { return data_.source; }
const char* Font::copyright() const { return data_.copyright; }

int Font::char_width(unsigned char c) const { return data_.glyphs[c].advance; }
bool Font::has_glyph(unsigned char c) const { return data_.glyphs[c].present; }

int Font::text_width(std::string_view text) const {
    int w = 0;
    for (char c : text) w += char_width(static_cast<unsigned char>(c));
    return w;
}

int Font::add_glyphs(GlyphBatch& batch, int x, int y, std::string_view text, const int* advances) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, code 0xE9 would be -23 and index before the table; as unsigned it
        // is 233.
        const auto c = static_cast<unsigned char>(text[i]);
        const GlyphData& g = data_.glyphs[c];  // only the rows with ink are drawn
        batch.add(x + g.left, y + g.first_inked, g.rows + g.first_inked, g.inked_count, g.width);
        // When given, `advances` must hold an entry for each character of text.
        x += advances ? advances[i] : g.advance;
    }
    return x;
}

int Font::draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color foreground,
                    std::optional<Color> background, const Region& clip) const {
    // The whole line is filled before any glyph is drawn, so a glyph that reaches into its
    // neighbour's cell is not painted over.
    if (background) fb.fill({x, y, x + text_width(text), y + height()}, *background, clip);
    GlyphBatch glyphs(fb, foreground, clip);
    return add_glyphs(glyphs, x, y, text);
}

namespace {
// Walks text in its mnemonic form: f(shown character, is the mnemonic).
template <class F>
void each_shown(std::string_view text, F f) {
    bool marked = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '&' at the very end marks nothing and is shown as itself. "&&" skips one character and
        // falls through to the plain call below, so "A&&B &C" shows "A&B C" with C as the
        // mnemonic.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') {
                f(text[i], !marked);  // only the first marker counts, as in Windows
                marked = true;
                continue;
            }
        }
        f(text[i], false);
    }
}
}  // namespace

std::string Font::strip_mnemonic(std::string_view text) {
    std::string shown;
    each_shown(text, [&](char c, bool) { shown += c; });
    return shown;
}

char Font::mnemonic_of(std::string_view text) {
    char m = 0;
    each_shown(text, [&](char c, bool is_mnemonic) {
        if (is_mnemonic) m = c;
    });
    return m;
}

int Font::mnemonic_text_width(std::string_view text) const { return text_width(strip_mnemonic(text)); }

int Font::draw_mnemonic_text(Framebuffer& fb, int x, int y, std::string_view text, Color foreground,
                             std::optional<Color> background, const Region& clip) const {
    const int underline_y = y + ascent() + 1;
    each_shown(text, [&](char c, bool is_mnemonic) {
        const int start = x;
        x = draw_text(fb, x, y, std::string_view(&c, 1), foreground, background, clip);
        // Drawn after the character, whose background fill could otherwise cover it, and as wide
        // as the advance rather than the ink.
        if (is_mnemonic) fb.hline(start, x, underline_y, foreground, clip);
    });
    return x;
}

}  // namespace win16
