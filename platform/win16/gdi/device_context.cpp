// Device contexts and the stock objects.
#include "device_context.h"

#include "drivers/display/font.h"
#include "screen.h"

namespace win16 {

DeviceContext::~DeviceContext() = default;

int DeviceContext::text_width(std::string_view text) const {
    return Screen::get().system_font().text_width(text) + char_extra * int(text.size());
}

bool DeviceContext::text_out(int x, int y, std::string_view text) {
    if (kind_ == Kind::Printer) return job && job->text_out(x, y, text);
    Screen& screen = Screen::get();
    const Font& face = screen.system_font();
    if (text_align & TA_UPDATECP) {
        x = current_x;
        y = current_y;
    }
    const int width = text_width(text);
    int left = x;
    switch (text_align & TA_CENTER) {
        case TA_RIGHT: left = x - width; break;
        case TA_CENTER: left = x - width / 2; break;
        default: break;
    }
    int top = y;
    switch (text_align & TA_BASELINE) {
        case TA_BOTTOM: top = y - face.height(); break;
        case TA_BASELINE: top = y - face.ascent(); break;
        default: break;
    }
    if (text_align & TA_UPDATECP) {
        // The position moves to the far side of the text from where it was drawn from.
        const UINT h = text_align & TA_CENTER;
        current_x = h == TA_RIGHT ? left : h == TA_CENTER ? x : left + width;
    }
    std::optional<Color> background;
    if (bk_mode == OPAQUE) background = color_of(bk_color);
    if (char_extra == 0) {
        face.draw_text(screen.framebuffer(), origin_x + left, origin_y + top, text, color_of(text_color), background,
                       clip);
        return true;
    }
    int pen_x = origin_x + left;
    for (char c : text) {
        // The extra space is part of the character's cell, filled as the cell is.
        const int advance = face.char_width(static_cast<unsigned char>(c)) + char_extra;
        if (background && char_extra > 0)
            screen.framebuffer().fill(Box{pen_x, origin_y + top, pen_x + advance, origin_y + top + face.height()},
                                      *background, clip);
        face.draw_text(screen.framebuffer(), pen_x, origin_y + top, std::string_view(&c, 1), color_of(text_color),
                       background, clip);
        pen_x += advance;
    }
    return true;
}

Gdi& Gdi::get() {
    static Gdi gdi;
    return gdi;
}

Gdi::Gdi() {
    auto add = [&](int index, GdiObject::Kind kind, COLORREF color, bool null) {
        auto obj = std::make_unique<GdiObject>();
        obj->kind = kind;
        obj->color = color;
        obj->null = null;
        obj->stock = true;
        stock_[index] = HGDIOBJ(objects_.add(std::move(obj)));
    };
    using K = GdiObject::Kind;
    add(WHITE_BRUSH, K::Brush, RGB(255, 255, 255), false);
    add(LTGRAY_BRUSH, K::Brush, RGB(192, 192, 192), false);
    add(GRAY_BRUSH, K::Brush, RGB(128, 128, 128), false);
    add(DKGRAY_BRUSH, K::Brush, RGB(64, 64, 64), false);
    add(BLACK_BRUSH, K::Brush, RGB(0, 0, 0), false);
    add(NULL_BRUSH, K::Brush, 0, true);
    add(WHITE_PEN, K::Pen, RGB(255, 255, 255), false);
    add(BLACK_PEN, K::Pen, RGB(0, 0, 0), false);
    add(NULL_PEN, K::Pen, 0, true);
    stock_[9] = nullptr;  // no stock object has this number
    for (int f : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  DEFAULT_PALETTE, SYSTEM_FIXED_FONT})
        add(f, K::Font, 0, false);  // one face stands for all of them: the system font
    for (int i = 0; i < system_color_count; ++i) {
        const Color c = scheme::by_index[i];
        system_colors_[i] = RGB(red_of(c), green_of(c), blue_of(c));
    }
}

HGDIOBJ Gdi::stock(int index) const {
    if (index < 0 || index > SYSTEM_FIXED_FONT) return nullptr;
    return stock_[index];
}

HDC Gdi::create_display_dc(HWND window, int origin_x, int origin_y, Region clip) {
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Display);
    DeviceContext* d = dc.get();
    d->window = window;
    d->origin_x = origin_x;
    d->origin_y = origin_y;
    clip.intersect(Screen::get().box());
    d->clip = std::move(clip);
    d->font = stock_[SYSTEM_FONT];
    d->brush = stock_[WHITE_BRUSH];
    d->pen = stock_[BLACK_PEN];
    d->handle = HDC(dcs_.add(std::move(dc)));
    return d->handle;
}

bool Gdi::delete_dc(HDC h) { return dcs_.remove(h.value) != nullptr; }

bool Gdi::brush_color(HGDIOBJ brush, COLORREF& color) const {
    if (brush.value >= 1 && brush.value <= system_color_count) return system_color(brush.value - 1, color);
    GdiObject* obj = object(brush);
    if (!obj || obj->kind != GdiObject::Kind::Brush || obj->null) return false;
    color = obj->color;
    return true;
}

}  // namespace win16

namespace win16 {

bool Gdi::system_color(int index, COLORREF& color) const {
    if (index < 0 || index >= system_color_count) return false;
    color = system_colors_[index];
    return true;
}

bool Gdi::set_system_color(int index, COLORREF color) {
    if (index < 0 || index >= system_color_count) return false;
    system_colors_[index] = color & 0x00FFFFFFu;
    return true;
}

}  // namespace win16
