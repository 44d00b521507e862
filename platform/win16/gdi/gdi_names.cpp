// Name tables of the drawing constants and the formats of GDI's records.
#include "gdi_names.h"

namespace win16::fmt {

namespace {
// Pairs the numeric values of GDI constants with their names and formats GDI records as
// `{field=value}` text. The macro makes each entry from one token: the value comes from the
// constant and the name from its spelling, so the two cannot drift apart. The tables stay private
// here; other code reaches them through the spans, except the raster operations, which are
// searched by rop3. The record formatters use the same spans for their style fields.
#define N(x) Name{std::uint32_t(x), #x}
constexpr Name kPenStyles[] = {N(PS_SOLID), N(PS_DASH), N(PS_DOT), N(PS_DASHDOT), N(PS_DASHDOTDOT), N(PS_NULL), N(PS_INSIDEFRAME)};
constexpr Name kBrushStyles[] = {N(BS_SOLID), N(BS_NULL), N(BS_HATCHED), N(BS_PATTERN), N(BS_INDEXED), N(BS_DIBPATTERN)};
constexpr Name kHatchStyles[] = {N(HS_HORIZONTAL), N(HS_VERTICAL), N(HS_FDIAGONAL), N(HS_BDIAGONAL), N(HS_CROSS), N(HS_DIAGCROSS)};
constexpr Name kRop2[] = {N(R2_BLACK), N(R2_NOTMERGEPEN), N(R2_MASKNOTPEN), N(R2_NOTCOPYPEN), N(R2_MASKPENNOT), N(R2_NOT),
                          N(R2_XORPEN), N(R2_NOTMASKPEN), N(R2_MASKPEN), N(R2_NOTXORPEN), N(R2_NOP), N(R2_MERGENOTPEN),
                          N(R2_COPYPEN), N(R2_MERGEPENNOT), N(R2_MERGEPEN), N(R2_WHITE)};
constexpr Name kMapModes[] = {N(MM_TEXT), N(MM_LOMETRIC), N(MM_HIMETRIC), N(MM_LOENGLISH), N(MM_HIENGLISH), N(MM_TWIPS),
                              N(MM_ISOTROPIC), N(MM_ANISOTROPIC)};
constexpr Name kPolyFill[] = {N(ALTERNATE), N(WINDING)};
constexpr Name kStretch[] = {N(BLACKONWHITE), N(WHITEONBLACK), N(COLORONCOLOR)};
constexpr Name kRegionKinds[] = {N(ERROR), N(NULLREGION), N(SIMPLEREGION), N(COMPLEXREGION)};
constexpr Name kCombine[] = {N(RGN_AND), N(RGN_OR), N(RGN_XOR), N(RGN_DIFF), N(RGN_COPY)};
constexpr Name kFloodFill[] = {N(FLOODFILLBORDER), N(FLOODFILLSURFACE)};
// Full 32-bit operation codes, not just the operation byte, because rop3 compares the whole DWORD.
constexpr Name kRop3[] = {N(SRCCOPY),   N(SRCPAINT),   N(SRCAND),     N(SRCINVERT), N(SRCERASE),
                          N(NOTSRCCOPY), N(NOTSRCERASE), N(MERGECOPY), N(MERGEPAINT), N(PATCOPY),
                          N(PATPAINT),  N(PATINVERT),  N(DSTINVERT),  N(BLACKNESS), N(WHITENESS)};
#undef N
}  // namespace

// The header's extern declarations give these const objects external linkage; without them each
// would be local to this file. The spans own nothing and view arrays that live as long as the
// program.
const std::span<const Name> pen_styles = kPenStyles;
const std::span<const Name> brush_styles = kBrushStyles;
const std::span<const Name> hatch_styles = kHatchStyles;
const std::span<const Name> rop2_modes = kRop2;
const std::span<const Name> map_modes = kMapModes;
const std::span<const Name> poly_fill_modes = kPolyFill;
const std::span<const Name> stretch_modes = kStretch;
const std::span<const Name> region_kinds = kRegionKinds;
const std::span<const Name> combine_modes = kCombine;
const std::span<const Name> flood_fill_types = kFloodFill;

std::string rop3(DWORD rop) {
    // Only an exact match gets a name: SRCCOPY is 0x00CC0020, so 0x00CC0000 is shown in hex.
    for (const Name& n : kRop3)
        if (n.value == rop) return n.name;
    return hex8(rop);
}

std::string logpen(const LOGPEN& p) {
    return "{lopnStyle=" + named(p.lopnStyle, pen_styles) + ", lopnWidth={x=" + integer(p.lopnWidth.x) +
           ", y=" + integer(p.lopnWidth.y) + "}, lopnColor=" + hex8(p.lopnColor) + "}";
}

std::string logbrush(const LOGBRUSH& b) {
    // The hatch field holds a hatch style only in a BS_HATCHED brush; for other styles it is shown
    // as a plain number.
    std::string hatch = b.lbStyle == BS_HATCHED ? named(std::uint32_t(b.lbHatch), hatch_styles) : integer(b.lbHatch);
    return "{lbStyle=" + named(b.lbStyle, brush_styles) + ", lbColor=" + hex8(b.lbColor) + ", lbHatch=" + hatch + "}";
}

std::string bitmap(const BITMAP& b) {
    // The pointer to the bits is not part of the text.
    return "{bmType=" + integer(b.bmType) + ", bmWidth=" + integer(b.bmWidth) + ", bmHeight=" + integer(b.bmHeight) +
           ", bmWidthBytes=" + integer(b.bmWidthBytes) + ", bmPlanes=" + integer(b.bmPlanes) +
           ", bmBitsPixel=" + integer(b.bmBitsPixel) + "}";
}

std::string points(const POINT* p, int count) {
    std::string s = "{";
    // The caller must supply count readable points; a count of 0 or less reads none and gives
    // "{}".
    for (int i = 0; i < count; ++i) s += (i ? ", " : "") + point(p[i]);
    return s + "}";
}

std::string xy(DWORD v) {
    // The casts to short restore the sign of each half: 0xFFFF000A is x=10, y=-1, where the bare
    // words would give y=65535.
    return "{x=" + integer(short(LOWORD(v))) + ", y=" + integer(short(HIWORD(v))) + "}";
}

std::string extent(DWORD v) {
    // Split and signed as in xy, but labelled as a width and height.
    return "{cx=" + integer(short(LOWORD(v))) + ", cy=" + integer(short(HIWORD(v))) + "}";
}

}  // namespace win16::fmt
