// Brushes given by handle or by system colour, filling boxes.
#include "brush_fill.h"

namespace win16 {

std::optional<Ink> ink_of_brush(const Painter& p, HGDIOBJ brush) {
    COLORREF color;
    if (brush.value >= 1 && brush.value <= Gdi::system_color_count && Gdi::get().system_color(brush.value - 1, color)) {
        GdiObject solid{GdiObject::Kind::Brush};
        solid.color = color;
        return brush_ink(solid, p.ink_context());
    }
    GdiObject* obj = Gdi::get().object_of(brush, GdiObject::Kind::Brush);
    if (!obj) return std::nullopt;
    return brush_ink(*obj, p.ink_context());
}

bool fill_with_brush(Painter& p, const Box& box, HGDIOBJ brush) {
    const std::optional<Ink> ink = ink_of_brush(p, brush);
    if (!ink) return false;
    Ink solid = *ink;
    solid.skip = 0;  // a hatch fills its background too: FillRect is PATCOPY
    p.fill_box(box, solid, R2_COPYPEN);
    return true;
}

}  // namespace win16
