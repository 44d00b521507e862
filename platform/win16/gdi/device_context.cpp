// Device contexts and the stock objects.
#include "device_context.h"

#include "screen.h"

namespace win16 {

DeviceContext::~DeviceContext() = default;

Gdi& Gdi::get() {
    static Gdi gdi;
    return gdi;
}

Gdi::Gdi() {
    // Makes one stock object and files its handle under the number programs ask for. The stock
    // flag is what makes delete_object refuse it, whatever its selection count.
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
    // A memory context starts with this bitmap: one monochrome pixel, which nothing deletes.
    auto one_pixel = std::make_unique<GdiObject>();
    one_pixel->kind = K::Bitmap;
    one_pixel->stock = true;
    one_pixel->bitmap = std::make_shared<Bitmap>(1, 1, true);
    // Kept outside stock_, so stock() cannot return it; default_bitmap() does.
    default_bitmap_ = HGDIOBJ(objects_.add(std::move(one_pixel)));
    for (int i = 0; i < system_color_count; ++i) {
        const Color c = scheme::by_index[i];
        system_colors_[i] = RGB(red_of(c), green_of(c), blue_of(c));
    }
}

HGDIOBJ Gdi::stock(int index) const {
    // Number 9 passes this test and gives the null handle stored for it.
    if (index < 0 || index > SYSTEM_FIXED_FONT) return nullptr;
    return stock_[index];
}

HDC Gdi::create_display_dc(HWND window, int origin_x, int origin_y, Region clip) {
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Display);
    DeviceContext* d = dc.get();
    d->window = window;
    d->origin_x = origin_x;
    d->origin_y = origin_y;
    // The clip is in screen pixels, not relative to the origin, so a window partly off the screen
    // is cut to what can be drawn.
    clip.intersect(Screen::get().box());
    d->clip = std::move(clip);
    d->font = stock_[SYSTEM_FONT];
    d->brush = stock_[WHITE_BRUSH];
    d->pen = stock_[BLACK_PEN];
    d->handle = HDC(dcs_.add(std::move(dc)));
    return d->handle;
}

bool Gdi::delete_dc(HDC h) {
    // The context leaves the table first but lives until this function returns, so its handles can
    // still be read for the release.
    std::unique_ptr<DeviceContext> dc = dcs_.remove(h.value);
    if (!dc) return false;
    auto release = [&](HGDIOBJ o) {
        // A new context's font, brush and pen are stock objects put in without being counted, so a
        // count may already be 0 here and must not go below it.
        if (GdiObject* obj = object(o); obj && obj->selections > 0) --obj->selections;
    };
    for (HGDIOBJ o : {dc->font, dc->brush, dc->pen, dc->bitmap}) release(o);
    // SaveDC counted each saved state's objects as selections of their own; without this they
    // could never be deleted.
    for (const auto& s : dc->saved)
        for (HGDIOBJ o : {s->font, s->brush, s->pen, s->bitmap}) release(o);
    return true;
}

bool Gdi::delete_object(HGDIOBJ h) {
    GdiObject* obj = object(h);
    // Contexts keep handles, not pointers, so the count is the only sign that an object is in use.
    if (!obj || obj->stock || obj->selections > 0) return false;
    objects_.remove(h.value);
    return true;
}

HGDIOBJ Gdi::select(DeviceContext& dc, HGDIOBJ h, GdiObject& obj) {
    using K = GdiObject::Kind;
    // A kind other than brush, pen or bitmap goes to the font slot. obj has to be the object that
    // h names, since its kind picks the slot and its count is raised.
    HGDIOBJ* slot = obj.kind == K::Brush ? &dc.brush : obj.kind == K::Pen ? &dc.pen : obj.kind == K::Bitmap ? &dc.bitmap : &dc.font;
    const HGDIOBJ old = *slot;
    // Selecting the same object again must leave its count alone, as it still fills one slot.
    if (old == h) return old;
    *slot = h;
    ++obj.selections;
    if (GdiObject* o = object(old); o && o->selections > 0) --o->selections;
    if (obj.kind == K::Bitmap) {
        // The drawing area follows the new bitmap's size; update_clip then fits the program's own
        // region to it.
        dc.clip = Region(obj.bitmap->bounds());
        dc.update_clip();
    }
    return old;
}

HDC Gdi::create_memory_dc() {
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Memory);
    DeviceContext* d = dc.get();
    d->font = stock_[SYSTEM_FONT];
    d->brush = stock_[WHITE_BRUSH];
    d->pen = stock_[BLACK_PEN];
    d->bitmap = default_bitmap_;
    d->clip = Region(Box{0, 0, 1, 1});
    d->created = true;
    const std::uint16_t handle = dcs_.add(std::move(dc));
    // With no handle the context was not added, so the default bitmap must not be counted and d
    // must not be used.
    if (handle == 0) return HDC{};
    object(default_bitmap_)->selections++;
    d->handle = HDC(handle);
    return d->handle;
}

HDC Gdi::create_screen_dc(bool created) {
    HDC h = create_display_dc(HWND{}, 0, 0, Region(Screen::get().box()));
    if (DeviceContext* d = dc(h)) d->created = created;
    return h;
}

void DeviceContext::update_clip() {
    // Without a program region drawing_clip() returns clip itself, so effective_clip_ may stay out
    // of date.
    if (!user_clip) return;
    effective_clip_ = *user_clip;
    // The program's region is in device units and clip in surface pixels, so it is moved before
    // the two are intersected: with an origin of 100,50 a box from 0,0 to 10,10 becomes 100,50 to
    // 110,60.
    effective_clip_.offset(origin_x, origin_y);
    effective_clip_.intersect(clip);
}

bool Gdi::brush_color(HGDIOBJ brush, COLORREF& color) const {
    // Small values are colour indexes plus one, not handles: COLOR_WINDOW + 1 is 6 and reads index
    // 5.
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
    // Only the three colour bytes are kept: 0x02FF0000 is stored as 0x00FF0000.
    system_colors_[index] = color & 0x00FFFFFFu;
    return true;
}

}  // namespace win16
