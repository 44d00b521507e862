// GDI's objects as programs make and use them: pens, brushes, the stock objects, selecting and
// deleting, GetObject, the brush origin and the nearest colour.
#include <windows.h>

#include "api_call.h"
#include "clipping.h"
#include "device_context.h"
#include "far_pointers.h"
#include "font_trace.h"
#include "gdi_names.h"
#include "trace_format.h"

#include <algorithm>
#include <cstring>

using namespace win16;

namespace {

using Kind = GdiObject::Kind;

// Last step of each Create call in this file: ownership of the object passes to GDI's table, and
// the caller gets only the handle, recast to the type the call promises.
template <class H>
H made(ApiCall& call, std::unique_ptr<GdiObject> obj) {
    const HGDIOBJ h = Gdi::get().add_object(std::move(obj));
    return call.returns(H(h), fmt::handle(h));
}

// kind has no default in GdiObject, so it is set before anything else. The other fields keep
// theirs: not stock, not selected anywhere, no bitmap and no logfont.
std::unique_ptr<GdiObject> new_object(Kind kind) {
    auto o = std::make_unique<GdiObject>();
    o->kind = kind;
    return o;
}

std::unique_ptr<GdiObject> new_pen(int style, int width, COLORREF color) {
    auto o = new_object(Kind::Pen);
    o->style = style;
    o->width = width;
    // Keeps only the three colour bytes, so 0x02FF0000 is stored as 0x00FF0000 and GetObject later
    // reports it that way.
    o->color = color & 0x00FFFFFFu;
    // Style and null flag are set together because the painter and record_of both look at null,
    // not at the style alone.
    o->null = style == PS_NULL;
    return o;
}

// hatch has two uses: the HS_ style of a hatched brush, or the source bitmap's handle value in a
// pattern brush.
std::unique_ptr<GdiObject> new_brush(int style, COLORREF color, int hatch) {
    auto o = new_object(Kind::Brush);
    o->style = style;
    o->color = color & 0x00FFFFFFu;
    o->hatch = hatch;
    o->null = style == BS_NULL;
    return o;
}

// Both tests rely on the styles being consecutive numbers. They run before an object is made, so a
// created pen or hatch brush holds a known style.
bool valid_pen_style(int s) { return s >= PS_SOLID && s <= PS_INSIDEFRAME; }
bool valid_hatch(int h) { return h >= HS_HORIZONTAL && h <= HS_DIAGCROSS; }

// A pattern brush keeps its own copy of the bitmap's top-left 8 by 8 pixels (tiled when smaller).
std::unique_ptr<GdiObject> new_pattern_brush(HBITMAP hbmp, const GdiObject& bmp) {
    // The bitmap's handle is kept only so that GetObject can report it in lbHatch; drawing uses
    // the copied pixels, so the brush outlives the bitmap.
    auto o = new_brush(BS_PATTERN, 0, hbmp.value);
    const Bitmap& src = *bmp.bitmap;
    auto copy = std::make_shared<Bitmap>(8, 8, src.mono);
    // The modulo repeats a small source: one 3 pixels wide fills the columns 0 1 2 0 1 2 0 1. It
    // needs a source at least 1 pixel wide and high.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) copy->row(y)[x] = src.at(x % src.width, y % src.height);
    o->bitmap = std::move(copy);
    return o;
}

// What GetObject writes: the object's record.
std::string record_of(const GdiObject& o, std::vector<std::uint8_t>& out) {
    // Replaces out with the raw bytes of a record. Its length becomes the record's size, which
    // GetObject uses as the upper limit of what it copies.
    auto put = [&](const auto& rec) { out.assign(reinterpret_cast<const std::uint8_t*>(&rec), reinterpret_cast<const std::uint8_t*>(&rec) + sizeof rec); };
    switch (o.kind) {
        case Kind::Pen: {
            LOGPEN p{};
            // The stock null pen is known by its flags, so it reports PS_NULL whatever style it
            // holds; a null pen made by CreatePen already has that style.
            p.lopnStyle = UINT(o.null && o.stock ? PS_NULL : o.style);
            // Only x carries the width; y stays 0 from the initialiser, as do the unset fields of
            // the other records.
            p.lopnWidth.x = short(o.width);
            p.lopnColor = o.color;
            put(p);
            return fmt::logpen(p);
        }
        case Kind::Brush: {
            LOGBRUSH b{};
            b.lbStyle = UINT(o.null ? BS_NULL : o.style);
            b.lbColor = o.color;
            // lbHatch means something only for hatched and pattern brushes; for the others it is
            // reported as 0.
            b.lbHatch = short(o.style == BS_HATCHED || o.style == BS_PATTERN ? o.hatch : 0);
            put(b);
            return fmt::logbrush(b);
        }
        case Kind::Bitmap: {
            BITMAP b{};
            b.bmWidth = short(o.bitmap->width);
            b.bmHeight = short(o.bitmap->height);
            // Rows are padded to whole words, so a bitmap 17 pixels wide reports (17 + 15) / 16 *
            // 2 = 4 bytes.
            b.bmWidthBytes = short(o.bitmap->width_bytes());
            b.bmPlanes = BYTE(o.bitmap->planes());
            // Colour depth lies in the planes: a colour bitmap reports 4 planes of 1 bit, not 1
            // plane of 4 bits.
            b.bmBitsPixel = 1;
            put(b);
            return fmt::bitmap(b);
        }
        case Kind::Font: {
            // Only fonts a program made carry a logfont, and they return exactly what was asked
            // for. A font without one gets the fixed System record below, whichever stock font it
            // is.
            if (o.logfont) {
                put(*o.logfont);
                return fmt::logfont(*o.logfont);
            }
            LOGFONT f{};
            f.lfHeight = 16;
            f.lfWidth = 7;
            f.lfWeight = FW_BOLD;
            f.lfCharSet = ANSI_CHARSET;
            f.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            std::strcpy(f.lfFaceName, "System");
            put(f);
            return "{lfHeight=16, lfWidth=7, lfWeight=700, lfFaceName=\"System\"}";
        }
        // Regions and palettes leave out empty, which GetObject turns into a result of 0.
        default: return {};
    }
}

}  // namespace

HGDIOBJ WINAPI GetStockObject(int fnObject) {
    ApiCall call("GetStockObject", [&] { return fmt::named(std::uint32_t(fnObject), fmt::stock_objects); });
    if (call.failing()) return call.returns(HGDIOBJ{}, "NULL");
    HGDIOBJ h = Gdi::get().stock(fnObject);
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI DeleteObject(HGDIOBJ hgdiobj) {
    ApiCall call("DeleteObject", [&] { return fmt::handle(hgdiobj); });
    GdiObject* obj = Gdi::get().object(hgdiobj);
    if (call.failing() || !obj) return call.returns<BOOL>(0, "0");
    // A stock object stays, and deleting it is no error; one that a context has selected stays too,
    // and the call fails.
    if (obj->stock) return call.returns<BOOL>(1, "1");
    // Nothing below may use obj, since a successful delete ends its life in the table.
    const BOOL ok = Gdi::get().delete_object(hgdiobj);
    return call.returns(ok, fmt::integer(ok));
}

// Works in three ways: a region goes to the clip, a bitmap must first pass the tests on its
// context, and pens, brushes and fonts go straight to Gdi's select. Palettes are refused.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
    ApiCall call("SelectObject", [&] { return fmt::handle(hdc) + ", " + fmt::handle(hgdiobj); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    GdiObject* obj = Gdi::get().object(hgdiobj);
    if (call.failing() || !dc || !obj || obj->kind == Kind::Palette) return call.returns(HGDIOBJ{}, "NULL");
    if (obj->kind == Kind::Region) {
        // A region becomes the clip region; the result is its kind, not a handle.
        const int kind = select_clip(*dc, &obj->region);
        // The caller must not treat this result as the previous object: it is a small number in
        // the shape of a handle, not something to select back or delete.
        return call.returns(HGDIOBJ(WORD(kind)), fmt::named(std::uint32_t(kind), fmt::region_kinds));
    }
    if (obj->kind == Kind::Bitmap) {
        // Only a memory context takes a bitmap, and a bitmap is in one context at a time.
        const bool elsewhere = obj->selections > 0 && dc->bitmap != hgdiobj && !obj->stock;
        if (dc->kind() != DeviceContext::Kind::Memory || elsewhere) return call.returns(HGDIOBJ{}, "NULL");
    }
    // The old handle lets a program put the earlier object back, which it must do before it can
    // delete the one selected here.
    HGDIOBJ old = Gdi::get().select(*dc, hgdiobj, *obj);
    return call.returns(old, fmt::handle(old));
}

HPEN WINAPI CreatePen(int fnPenStyle, int nWidth, COLORREF clrref) {
    ApiCall call("CreatePen", [&] {
        return fmt::named(std::uint32_t(fnPenStyle), fmt::pen_styles) + ", " + fmt::integer(nWidth) + ", " + fmt::hex8(clrref);
    });
    if (call.failing() || !valid_pen_style(fnPenStyle)) return call.returns(HPEN{}, "NULL");
    // A negative width becomes 0. Width 0 is kept as given for GetObject, while Painter::pen draws
    // it 1 pixel wide.
    return made<HPEN>(call, new_pen(fnPenStyle, std::max(0, nWidth), clrref));
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* lplgpn) {
    // Checked before the ApiCall because the trace lambda reads the record; sizeof does not
    // evaluate its operand, so a null pointer is not followed here.
    const bool ok = readable(lplgpn, sizeof *lplgpn);
    ApiCall call("CreatePenIndirect", [&] { return ok ? fmt::logpen(*lplgpn) : fmt::pointer(lplgpn); });
    if (call.failing() || !ok || !valid_pen_style(lplgpn->lopnStyle)) return call.returns(HPEN{}, "NULL");
    return made<HPEN>(call, new_pen(lplgpn->lopnStyle, std::max(0, int(lplgpn->lopnWidth.x)), lplgpn->lopnColor));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF clrref) {
    ApiCall call("CreateSolidBrush", [&] { return fmt::hex8(clrref); });
    if (call.failing()) return call.returns(HBRUSH{}, "NULL");
    return made<HBRUSH>(call, new_brush(BS_SOLID, clrref, 0));
}

HBRUSH WINAPI CreateHatchBrush(int fnStyle, COLORREF clrref) {
    ApiCall call("CreateHatchBrush", [&] { return fmt::named(std::uint32_t(fnStyle), fmt::hatch_styles) + ", " + fmt::hex8(clrref); });
    if (call.failing() || !valid_hatch(fnStyle)) return call.returns(HBRUSH{}, "NULL");
    return made<HBRUSH>(call, new_brush(BS_HATCHED, clrref, fnStyle));
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbmp) {
    ApiCall call("CreatePatternBrush", [&] { return fmt::handle(hbmp); });
    // Looking the handle up by kind turns away pens, brushes and the like before their empty
    // bitmap pointer could be followed.
    GdiObject* bmp = Gdi::get().object_of(HGDIOBJ(hbmp), Kind::Bitmap);
    if (call.failing() || !bmp) return call.returns(HBRUSH{}, "NULL");
    return made<HBRUSH>(call, new_pattern_brush(hbmp, *bmp));
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* lplb) {
    const bool ok = readable(lplb, sizeof *lplb);
    ApiCall call("CreateBrushIndirect", [&] { return ok ? fmt::logbrush(*lplb) : fmt::pointer(lplb); });
    if (call.failing() || !ok) return call.returns(HBRUSH{}, "NULL");
    // The style decides what lbHatch means: ignored for solid and null brushes, a hatch style, or
    // a bitmap handle. Each refusal breaks out to the single NULL return at the end.
    switch (lplb->lbStyle) {
        case BS_SOLID:
        case BS_NULL: return made<HBRUSH>(call, new_brush(lplb->lbStyle, lplb->lbColor, 0));
        case BS_HATCHED:
            if (!valid_hatch(lplb->lbHatch)) break;
            return made<HBRUSH>(call, new_brush(BS_HATCHED, lplb->lbColor, lplb->lbHatch));
        case BS_PATTERN: {
            // The cast recovers a handle whose top bit is set from a signed lbHatch: -32764 is
            // handle 0x8004 again.
            const HBITMAP hbmp(WORD(lplb->lbHatch));
            GdiObject* bmp = Gdi::get().object_of(HGDIOBJ(hbmp), Kind::Bitmap);
            if (!bmp) break;
            return made<HBRUSH>(call, new_pattern_brush(hbmp, *bmp));
        }
        default: break;  // device-independent patterns are not kept
    }
    return call.returns(HBRUSH{}, "NULL");
}

int WINAPI GetObject(HGDIOBJ hgdiobj, int cbBuffer, void* lpvObject) {
    ApiCall call("GetObject", [&] { return fmt::handle(hgdiobj) + ", " + fmt::integer(cbBuffer) + ", &buffer"; });
    GdiObject* obj = Gdi::get().object(hgdiobj);
    // The whole buffer the caller claims must be writable, even when the record is shorter.
    if (call.failing() || !obj || cbBuffer <= 0 || !writable(lpvObject, std::size_t(cbBuffer))) return call.returns(0, "0");
    std::vector<std::uint8_t> rec;
    const std::string shown = record_of(*obj, rec);
    // A short buffer gets the front of the record and its own size as the result: 4 bytes asked of
    // a pen give 4 bytes.
    const int n = std::min(cbBuffer, int(rec.size()));
    if (n == 0) return call.returns(0, "0");
    std::memcpy(lpvObject, rec.data(), std::size_t(n));
    // The trace shows the full record even when the buffer took only part of it.
    return call.returns(n, fmt::integer(n), ", " + shown);
}

BOOL WINAPI UnrealizeObject(HGDIOBJ hgdiobj) {
    ApiCall call("UnrealizeObject", [&] { return fmt::handle(hgdiobj); });
    GdiObject* obj = Gdi::get().object(hgdiobj);
    // A brush is realised afresh at every use, at the context's brush origin: nothing to undo.
    const BOOL ok = !call.failing() && obj && (obj->kind == Kind::Brush || obj->kind == Kind::Palette);
    return call.returns(ok, fmt::integer(ok));
}

DWORD WINAPI SetBrushOrg(HDC hdc, int nXOrg, int nYOrg) {
    ApiCall call("SetBrushOrg", [&] { return fmt::handle(hdc) + ", " + fmt::integer(nXOrg) + ", " + fmt::integer(nYOrg); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<DWORD>(0, "0");
    const DWORD old = DWORD(MAKELONG(dc->brush_org_x, dc->brush_org_y));
    // Stored without reducing it: Ink masks the distance from the origin with 7, so an origin of 9
    // aligns a pattern just as 1 does.
    dc->brush_org_x = nXOrg;
    dc->brush_org_y = nYOrg;
    return call.returns(old, fmt::xy(old));
}

DWORD WINAPI GetBrushOrg(HDC hdc) {
    ApiCall call("GetBrushOrg", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns<DWORD>(0, "0");
    const DWORD v = DWORD(MAKELONG(dc->brush_org_x, dc->brush_org_y));
    return call.returns(v, fmt::xy(v));
}

COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF clrref) {
    ApiCall call("GetNearestColor", [&] { return fmt::handle(hdc) + ", " + fmt::hex8(clrref); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Failure answers CLR_INVALID rather than 0, because 0 is black and a valid result.
    if (call.failing() || !dc) return call.returns<COLORREF>(CLR_INVALID, fmt::hex8(CLR_INVALID));
    // A context that is neither display nor memory gets this masked colour back unchanged.
    COLORREF c = clrref & 0x00FFFFFFu;
    if (dc->kind() == DeviceContext::Kind::Display) {
        c = colorref_of_index(nearest_index(c));
    } else if (dc->kind() == DeviceContext::Kind::Memory) {
        GdiObject* b = Gdi::get().object_of(dc->bitmap, Kind::Bitmap);
        // Memory contexts follow their selected bitmap: black or white for a monochrome one, the
        // 16 colours otherwise, also when no bitmap is found.
        c = b && b->bitmap->mono ? (mono_of(c) ? RGB(255, 255, 255) : RGB(0, 0, 0)) : colorref_of_index(nearest_index(c));
    }
    return call.returns(c, fmt::hex8(c));
}
