// Bitmaps and memory contexts: CreateCompatibleDC, the bitmap constructors, their bits, and the
// block transfers BitBlt and StretchBlt with the stretch mode.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "gdi_names.h"
#include "raster_ops.h"
#include "trace_format.h"

#include <cstring>

using namespace win16;

namespace {

using Kind = GdiObject::Kind;

// Sizes a bitmap may have: a side of at most 32767 pixels, 16 million pixels in all.
bool fits(int w, int h) { return w > 0 && h > 0 && w <= 0x7FFF && h <= 0x7FFF && long(w) * h <= (1L << 24); }

// Callers check the size with fits first, and when bits is not null that byte_size() bytes can be
// read from it. Null bits leave the pixels as the constructor made them. The result is a NULL
// handle when the object table is full.
HBITMAP add_bitmap(int w, int h, bool mono, const void* bits) {
    auto o = std::make_unique<GdiObject>();
    o->kind = Kind::Bitmap;
    o->bitmap = std::make_shared<Bitmap>(w, h, mono);
    if (bits) o->bitmap->set_bits(static_cast<const std::uint8_t*>(bits), o->bitmap->byte_size());
    return HBITMAP(Gdi::get().add_object(std::move(o)));
}

// Whether the planes and bits per pixel are a format the display keeps: monochrome (1 and 1) or
// its own (4 planes of 1 bit); which one.
bool known_format(int planes, int bits, bool& mono) {
    // mono is set even when the format is refused, so it only means something after a true result:
    // 4 planes of 1 bit give true with mono false, while 1 plane of 4 bits gives false.
    mono = planes == 1 && bits == 1;
    return mono || (planes == 4 && bits == 1);
}

// The shared end of CreateBitmap and CreateBitmapIndirect. It takes the caller's ApiCall, so the
// result is traced under the name the program called.
HBITMAP create_bitmap(ApiCall& call, int w, int h, int planes, int bits, const void* lpvBits) {
    bool mono = true;
    if (call.failing() || !fits(w, h) || !known_format(planes, bits, mono)) return call.returns(HBITMAP{}, "NULL");
    // Rows are padded to whole 16-bit words: a width of 20 gives (20 + 15) / 16 = 2 words, 4
    // bytes, so 10 rows take 40 bytes in monochrome and 160 in four planes. add_bitmap reads
    // byte_size() bytes, so the two sums have to agree for the test below to cover what is read.
    const long size = long((w + 15) / 16 * 2) * h * (mono ? 1 : 4);
    if (lpvBits && !readable(lpvBits, std::size_t(size))) return call.returns(HBITMAP{}, "NULL");
    const HBITMAP h16 = add_bitmap(w, h, mono, lpvBits);
    return call.returns(h16, fmt::handle(h16));
}

// Two integers for the trace, used for sizes as well as for points.
std::string corner(int x, int y) { return fmt::integer(x) + ", " + fmt::integer(y); }

}  // namespace

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    ApiCall call("CreateCompatibleDC", [&] { return fmt::handle(hdc); });
    // like stays null both for a NULL hdc, which is allowed, and for a bad handle, which is not;
    // the test below tells them apart by looking at hdc again.
    DeviceContext* like = hdc ? Gdi::get().dc(hdc) : nullptr;
    // Compatible with the screen (NULL, a display or a memory context); a printer's page has no
    // bitmaps here.
    if (call.failing() || (hdc && !like) || (like && like->kind() == DeviceContext::Kind::Printer))
        return call.returns(HDC{}, "NULL");
    // Nothing is copied from like: the new context has the defaults and the one-pixel bitmap
    // whatever it was made from.
    const HDC h = Gdi::get().create_memory_dc();
    return call.returns(h, fmt::handle(h));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight) {
    ApiCall call("CreateCompatibleBitmap", [&] { return fmt::handle(hdc) + ", " + corner(nWidth, nHeight); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || dc->kind() == DeviceContext::Kind::Printer || nWidth < 0 || nHeight < 0)
        return call.returns(HBITMAP{}, "NULL");
    // A memory context's bitmap is of the format it has selected: monochrome until a colour one is.
    bool mono = false;
    if (dc->kind() == DeviceContext::Kind::Memory) {
        // A context whose bitmap handle finds no bitmap counts as monochrome, like one that still
        // has the default bitmap.
        GdiObject* b = Gdi::get().object_of(dc->bitmap, Kind::Bitmap);
        mono = !b || b->bitmap->mono;
    }
    // A zero side is not an error: 0 by 50 becomes a 1 by 1 monochrome bitmap, even for a colour
    // context. Negative sides were refused above, so fits below only has the upper limits left to
    // enforce.
    if (nWidth == 0 || nHeight == 0) nWidth = nHeight = 1, mono = true;
    if (!fits(nWidth, nHeight)) return call.returns(HBITMAP{}, "NULL");
    const HBITMAP h = add_bitmap(nWidth, nHeight, mono, nullptr);
    return call.returns(h, fmt::handle(h));
}

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT cbPlanes, UINT cbBits, const void* lpvBits) {
    ApiCall call("CreateBitmap", [&] {
        return corner(nWidth, nHeight) + ", " + fmt::integer(cbPlanes) + ", " + fmt::integer(cbBits) + ", " +
               (lpvBits ? "&bits" : "NULL");
    });
    return create_bitmap(call, nWidth, nHeight, cbPlanes, cbBits, lpvBits);
}

HBITMAP WINAPI CreateBitmapIndirect(BITMAP* lpbm) {
    // Tested before the ApiCall is made because the trace text depends on it: the structure's
    // fields are shown only when they can be read, otherwise just the pointer.
    const bool ok = readable(lpbm, sizeof *lpbm);
    ApiCall call("CreateBitmapIndirect", [&] { return ok ? fmt::bitmap(*lpbm) : fmt::pointer(lpbm); });
    if (!ok) return call.returns(HBITMAP{}, "NULL");
    return create_bitmap(call, lpbm->bmWidth, lpbm->bmHeight, lpbm->bmPlanes, lpbm->bmBitsPixel, lpbm->bmBits);
}

LONG WINAPI SetBitmapBits(HBITMAP hbmp, DWORD cBits, const void* lpvBits) {
    ApiCall call("SetBitmapBits", [&] { return fmt::handle(hbmp) + ", " + fmt::integer(long(cBits)) + ", &bits"; });
    GdiObject* b = Gdi::get().object_of(HGDIOBJ(hbmp), Kind::Bitmap);
    // Stock bitmaps are refused because the default one is shared by every memory context that has
    // not selected another; writing to it would show in all of them.
    if (call.failing() || !b || b->stock) return call.returns<LONG>(0, "0");
    // The smaller count is taken while both are unsigned, so a huge cBits such as 0xFFFFFFFF is
    // cut to the bitmap's size instead of turning negative. For a bitmap of 20 bytes, a cBits of
    // 100 copies and returns 20.
    const long n = long(std::min<DWORD>(cBits, DWORD(b->bitmap->byte_size())));
    if (n <= 0 || !readable(lpvBits, std::size_t(n))) return call.returns<LONG>(0, "0");
    b->bitmap->set_bits(static_cast<const std::uint8_t*>(lpvBits), n);
    return call.returns<LONG>(LONG(n), fmt::integer(n));
}

LONG WINAPI GetBitmapBits(HBITMAP hbmp, LONG cbBuffer, void* lpvBits) {
    ApiCall call("GetBitmapBits", [&] { return fmt::handle(hbmp) + ", " + fmt::integer(cbBuffer) + ", &bits"; });
    GdiObject* b = Gdi::get().object_of(HGDIOBJ(hbmp), Kind::Bitmap);
    if (call.failing() || !b) return call.returns<LONG>(0, "0");
    // cbBuffer is signed here, so a negative count survives the minimum and is caught below,
    // before it could become a huge size_t. Reading a stock bitmap is allowed, unlike writing one.
    const long n = std::min(long(cbBuffer), b->bitmap->byte_size());
    if (n <= 0 || !writable(lpvBits, std::size_t(n))) return call.returns<LONG>(0, "0");
    const std::vector<std::uint8_t> bits = b->bitmap->bits();
    std::memcpy(lpvBits, bits.data(), std::size_t(n));
    // The trace shows the bytes themselves only for 32 or fewer, which keeps its lines short.
    const std::string shown = n <= 32 ? ", " + fmt::bytes(bits.data(), std::size_t(n)) : std::string();
    return call.returns<LONG>(LONG(n), fmt::integer(n), shown);
}

namespace {

// BitBlt and StretchBlt: the two boxes in surface pixels, a mirror where the signs of their
// sizes differ.
BOOL blit(ApiCall& call, HDC hdcDest, int x, int y, int w, int h, HDC hdcSrc, int xs, int ys, int ws, int hs, DWORD rop) {
    DeviceContext* dst = Gdi::get().dc(hdcDest);
    if (call.failing() || !dst) return call.returns<BOOL>(0, "0");
    Painter dp(*dst);
    if (!dp.ready()) return call.returns<BOOL>(0, "0");
    // Both corners go through the mapping, not the origin and a size, so scaling and a flipped
    // axis are taken in. With an unshifted MM_TEXT mapping, x = 10 and w = -4 give a.x = 10 and
    // b.x = 6, and the box runs from 6 to 10.
    const Point a = dst->to_surface(x, y), b = dst->to_surface(x + w, y + h);
    const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // An operation without a source, such as PATCOPY, never looks at hdcSrc, so a NULL or bad
    // handle there does not make it fail.
    if (!uses_source(rop)) {
        bit_blt(dp, box, false, false, {}, rop);
        return call.returns<BOOL>(1, "1");
    }
    DeviceContext* src = Gdi::get().dc(hdcSrc);
    if (!src) return call.returns<BOOL>(0, "0");
    Painter sp(*src);
    if (!sp.ready()) return call.returns<BOOL>(0, "0");
    const Point c = src->to_surface(xs, ys), d = src->to_surface(xs + ws, ys + hs);
    // from points at sp, so the source painter has to outlive the bit_blt call. The sizes are made
    // positive here; their direction is passed separately as the mirror flags.
    const BlitSource from{&sp, std::min(c.x, d.x), std::min(c.y, d.y), std::abs(d.x - c.x), std::abs(d.y - c.y)};
    // An axis is mirrored only when the two boxes run opposite ways along it: widths of -4 and 4
    // mirror, -4 and -4 do not.
    bit_blt(dp, box, (b.x < a.x) != (d.x < c.x), (b.y < a.y) != (d.y < c.y), from, rop);
    return call.returns<BOOL>(1, "1");
}

}  // namespace

BOOL WINAPI BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc, int nYSrc,
                   DWORD dwRop) {
    ApiCall call("BitBlt", [&] {
        return fmt::handle(hdcDest) + ", " + corner(nXDest, nYDest) + ", " + corner(nWidth, nHeight) + ", " +
               fmt::handle(hdcSrc) + ", " + corner(nXSrc, nYSrc) + ", " + fmt::rop3(dwRop);
    });
    // The one size serves both sides, but in logical units: contexts with different mapping scales
    // still give boxes of different pixel sizes, and opposite axes still mirror.
    return blit(call, hdcDest, nXDest, nYDest, nWidth, nHeight, hdcSrc, nXSrc, nYSrc, nWidth, nHeight, dwRop);
}

BOOL WINAPI StretchBlt(HDC hdcDest, int nXOriginDest, int nYOriginDest, int nWidthDest, int nHeightDest, HDC hdcSrc,
                       int nXOriginSrc, int nYOriginSrc, int nWidthSrc, int nHeightSrc, DWORD dwRop) {
    ApiCall call("StretchBlt", [&] {
        return fmt::handle(hdcDest) + ", " + corner(nXOriginDest, nYOriginDest) + ", " + corner(nWidthDest, nHeightDest) +
               ", " + fmt::handle(hdcSrc) + ", " + corner(nXOriginSrc, nYOriginSrc) + ", " + corner(nWidthSrc, nHeightSrc) +
               ", " + fmt::rop3(dwRop);
    });
    // The source has its own size and sign: 5 by 5 drawn to 10 by 10 doubles each side under equal
    // mappings, and a negative width on just one side mirrors.
    return blit(call, hdcDest, nXOriginDest, nYOriginDest, nWidthDest, nHeightDest, hdcSrc, nXOriginSrc, nYOriginSrc,
                nWidthSrc, nHeightSrc, dwRop);
}

int WINAPI SetStretchBltMode(HDC hdc, int fnStretchMode) {
    ApiCall call("SetStretchBltMode", [&] { return fmt::handle(hdc) + ", " + fmt::named(std::uint32_t(fnStretchMode), fmt::stretch_modes); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The modes are consecutive numbers from BLACKONWHITE, which is 1, so this range test covers
    // them and the 0 returned for failure is never a valid mode.
    if (call.failing() || !dc || fnStretchMode < BLACKONWHITE || fnStretchMode > COLORONCOLOR) return call.returns(0, "0");
    const int old = dc->stretch_mode;
    dc->stretch_mode = fnStretchMode;
    return call.returns(old, fmt::named(std::uint32_t(old), fmt::stretch_modes));
}

int WINAPI GetStretchBltMode(HDC hdc) {
    ApiCall call("GetStretchBltMode", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns(0, "0");
    return call.returns(dc->stretch_mode, fmt::named(std::uint32_t(dc->stretch_mode), fmt::stretch_modes));
}
