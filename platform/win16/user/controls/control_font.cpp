// Drawing a control's text in the font it was given.
#include "user/controls/control_font.h"

#include "device_context.h"

namespace win16 {

// Paints in three layers, background, then glyphs, then the font's lines. The lines need the end x
// that drawing the glyphs returns, and a later fill would cover the text.
int ControlFont::draw_text(Framebuffer& fb, int x, int y, std::string_view text, Color ink,
                           std::optional<Color> background, const Region& clip) const {
    if (background) fb.fill({x, y, x + text_width(text), y + height()}, *background, clip);
    const int end = font_.draw_text(fb, x, y, text, ink, clip);
    font_.draw_lines(fb, x, end, y, ink, clip);
    return end;
}

void ControlFontSlot::set(HFONT font) {
    // The handle is kept even when it names no font, so handle() gives back exactly what was set.
    handle_ = font;
    const GdiObject* obj = Gdi::get().object_of(HGDIOBJ(font.value), GdiObject::Kind::Font);
    font_ = obj ? std::make_shared<const ControlFont>(Gdi::get().display_font(HGDIOBJ(font.value))) : nullptr;
}

}  // namespace win16
