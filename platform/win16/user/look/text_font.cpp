// Mnemonic text in any font the look is given, drawn as the system font draws it.
#include "user/look/text_font.h"

namespace win16::look {

int TextFont::draw_mnemonic_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink,
                                 std::optional<Color> background, const Region& clip) const {
    const int underline_y = y + ascent() + 1;
    bool marked = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool is_mnemonic = false;
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // Only the first marker counts, as in Windows; "&&" shows one '&'.
            if (text[i] != '&') {
                is_mnemonic = !marked;
                marked = true;
            }
        }
        const int start = x;
        x = draw_text(fb, x, y, text.substr(i, 1), ink, background, clip);
        if (is_mnemonic) fb.hline(start, x, underline_y, ink, clip);
    }
    return x;
}

const TextFont& system_text_font() {
    static const PlainTextFont system(Font::system());
    return system;
}

}  // namespace win16::look
