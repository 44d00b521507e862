// Device contexts that programs make and keep: CreateDC and CreateIC for the display, SaveDC and
// RestoreDC.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "trace_format.h"

#include <strings.h>

using namespace win16;

namespace {

void hold(HGDIOBJ h, int delta) {
    if (GdiObject* o = Gdi::get().object(h)) o->selections = std::max(0, o->selections + delta);
}

// Only the display has a driver in GDI itself; a printer's context comes from the Print dialog.
HDC create(const char* name, LPCSTR driver, LPCSTR device, LPCSTR output, const void* init, bool info) {
    ApiCall call(name, [&] {
        return fmt::string(driver) + ", " + fmt::string(device) + ", " + fmt::string(output) + ", " + (init ? "&DEVMODE" : "NULL");
    });
    if (call.failing() || !readable_names(driver, device, output) || !driver || strcasecmp(driver, "DISPLAY") != 0)
        return call.returns(HDC{}, "NULL");
    const HDC h = Gdi::get().create_screen_dc(true);
    if (DeviceContext* dc = Gdi::get().dc(h)) dc->info_only = info;
    return call.returns(h, fmt::handle(h));
}

}  // namespace

HDC WINAPI CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpvInitData) {
    return create("CreateDC", lpszDriver, lpszDevice, lpszOutput, lpvInitData, false);
}

HDC WINAPI CreateIC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpvInitData) {
    return create("CreateIC", lpszDriver, lpszDevice, lpszOutput, lpvInitData, true);
}

int WINAPI SaveDC(HDC hdc) {
    ApiCall call("SaveDC", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns(0, "0");
    auto s = std::make_unique<DeviceContext::Saved>(DeviceContext::Saved{
        dc->text_color, dc->bk_color, dc->bk_mode, dc->text_align, dc->char_extra, dc->current_x, dc->current_y,
        dc->font, dc->brush, dc->pen, dc->bitmap, dc->rop2, dc->poly_fill_mode, dc->stretch_mode, dc->brush_org_x,
        dc->brush_org_y, dc->mapping, dc->user_clip});
    // The saved state holds its objects as a selection does: none of them can be deleted meanwhile.
    for (HGDIOBJ o : {s->font, s->brush, s->pen, s->bitmap}) hold(o, 1);
    dc->saved.push_back(std::move(s));
    const int level = int(dc->saved.size());
    return call.returns(level, fmt::integer(level));
}

// Back to the state saved at that level (1 the first), or the latest but -n + 1 for a negative
// one; the states saved after it are dropped.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
    ApiCall call("RestoreDC", [&] { return fmt::handle(hdc) + ", " + fmt::integer(nSavedDC); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<BOOL>(0, "0");
    const int count = int(dc->saved.size());
    const int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > count) return call.returns<BOOL>(0, "0");
    for (HGDIOBJ o : {dc->font, dc->brush, dc->pen, dc->bitmap}) hold(o, -1);
    for (int i = count - 1; i >= level; --i) {
        const auto& s = dc->saved[std::size_t(i)];
        for (HGDIOBJ o : {s->font, s->brush, s->pen, s->bitmap}) hold(o, -1);
    }
    const DeviceContext::Saved s = *dc->saved[std::size_t(level - 1)];
    dc->saved.resize(std::size_t(level - 1));
    dc->text_color = s.text_color, dc->bk_color = s.bk_color, dc->bk_mode = s.bk_mode, dc->text_align = s.text_align;
    dc->char_extra = s.char_extra, dc->current_x = s.current_x, dc->current_y = s.current_y;
    dc->font = s.font, dc->brush = s.brush, dc->pen = s.pen, dc->bitmap = s.bitmap;
    dc->rop2 = s.rop2, dc->poly_fill_mode = s.poly_fill_mode, dc->stretch_mode = s.stretch_mode;
    dc->brush_org_x = s.brush_org_x, dc->brush_org_y = s.brush_org_y, dc->mapping = s.mapping, dc->user_clip = s.user_clip;
    if (dc->kind() == DeviceContext::Kind::Memory)
        if (GdiObject* b = Gdi::get().object_of(dc->bitmap, GdiObject::Kind::Bitmap)) dc->clip = Region(b->bitmap->bounds());
    dc->update_clip();
    return call.returns<BOOL>(1, "1");
}
