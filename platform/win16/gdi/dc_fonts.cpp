// The font a context draws with: the selected font object's request, its height taken through
// the context's mapping mode to device pixels, given to the font mapper; and fonts that USER
// makes and draws its windows' text in.
#include "device_context.h"

#include <cstdlib>

namespace win16 {

RealizedFont DeviceContext::realized_font() const {
    const GdiObject* obj = Gdi::get().object_of(font, GdiObject::Kind::Font);
    if (!obj || !obj->logfont) return RealizedFont::system();
    const LOGFONT& lf = *obj->logfont;
    int height = lf.lfHeight;
    if (mapping.mode != MM_TEXT && height != 0) {
        // The sign says cell or em, whichever way the mapping's y axis runs.
        const int device = std::abs(mul_div(height, mapping.viewport_ext_y, mapping.window_ext_y));
        height = height < 0 ? -std::max(device, 1) : std::max(device, 1);
    }
    return RealizedFont(choose_font(lf, height));
}

HFONT Gdi::create_font(const LOGFONT& request) {
    auto obj = std::make_unique<GdiObject>();
    obj->kind = GdiObject::Kind::Font;
    obj->logfont = std::make_shared<const LOGFONT>(request);
    return HFONT(add_object(std::move(obj)).value);
}

RealizedFont Gdi::display_font(HGDIOBJ font) const {
    const GdiObject* obj = object_of(font, GdiObject::Kind::Font);
    if (!obj || !obj->logfont) return RealizedFont::system();
    return RealizedFont(choose_font(*obj->logfont, obj->logfont->lfHeight));
}

int DeviceContext::to_logical_width(int w) const {
    if (mapping.mode == MM_TEXT) return w;
    return std::abs(mul_div(w, mapping.window_ext_x, mapping.viewport_ext_x));
}

int DeviceContext::to_logical_height(int h) const {
    if (mapping.mode == MM_TEXT) return h;
    return std::abs(mul_div(h, mapping.window_ext_y, mapping.viewport_ext_y));
}

}  // namespace win16
