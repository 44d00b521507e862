// LoadBitmap: a program's BITMAP resource made a bitmap of the display's format. A picture of
// two colours, black and white, becomes a monochrome bitmap; any other takes each pixel's
// nearest of the display's 16 colours.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "kernel.h"
#include "resource_bitmap.h"
#include "resources.h"
#include "trace_format.h"

#include <algorithm>

using namespace win16;

namespace {

bool black_and_white(const ResourceBitmap& b) {
    return b.bits == 1 && std::all_of(b.pixels.begin(), b.pixels.end(), [](Color c) { return c == vga::black || c == vga::white; });
}

HBITMAP make_bitmap(const ResourceBitmap& picture) {
    auto o = std::make_unique<GdiObject>();
    o->kind = GdiObject::Kind::Bitmap;
    const bool mono = black_and_white(picture);
    o->bitmap = std::make_shared<Bitmap>(picture.width, picture.height, mono);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Color c = picture.pixels[i];
        const COLORREF ref = RGB(red_of(c), green_of(c), blue_of(c));
        o->bitmap->pixels[i] = pixel_of(ref, mono);
    }
    return HBITMAP(Gdi::get().add_object(std::move(o)));
}

}  // namespace

HBITMAP WINAPI LoadBitmap(HINSTANCE hinst, LPCSTR lpszBitmap) {
    const bool named = HIWORD(reinterpret_cast<std::uintptr_t>(lpszBitmap)) != 0;
    const bool passable = lpszBitmap && (!named || readable_string(lpszBitmap));
    ApiCall call("LoadBitmap", [&] { return fmt::handle(hinst) + ", " + (passable ? fmt::resource(lpszBitmap, {}) : fmt::pointer(lpszBitmap)); });
    Instance* inst = hinst ? Kernel::get().find_instance(hinst) : nullptr;
    // The system's own bitmaps (OBM_) are not kept: NULL for an instance of none.
    if (call.failing() || !inst || !passable) return call.returns(HBITMAP{}, "NULL");
    const ResourceEntry* e = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_BITMAP), lpszBitmap);
    std::optional<ResourceBitmap> picture = e ? read_bitmap({e->data, e->size}) : std::nullopt;
    const HBITMAP h = picture ? make_bitmap(*picture) : HBITMAP{};
    return call.returns(h, h ? fmt::handle(h) : "NULL");
}
