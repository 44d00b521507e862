// Raster operations over blocks of pixels: the ternary ROPs of PatBlt, BitBlt and StretchBlt (the
// pattern, the source and the destination, bit by bit), the colour conversions between monochrome
// and colour surfaces, and flood fills.
#pragma once

#include "painter.h"

namespace win16 {

constexpr std::uint8_t rop3_code(DWORD rop) { return std::uint8_t((rop >> 16) & 0xFF); }
constexpr bool uses_source(DWORD rop) { return ((rop3_code(rop) >> 2) ^ rop3_code(rop)) & 0x33; }
constexpr bool uses_pattern(DWORD rop) { return ((rop3_code(rop) >> 4) ^ rop3_code(rop)) & 0x0F; }
constexpr bool uses_dest(DWORD rop) { return ((rop3_code(rop) >> 1) ^ rop3_code(rop)) & 0x55; }

// The ROP's truth table (bit P << 2 | S << 1 | D) applied to every bit of the three values.
constexpr std::uint8_t apply_rop3(std::uint8_t code, std::uint8_t p, std::uint8_t s, std::uint8_t d, std::uint8_t mask) {
    unsigned r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!((code >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return std::uint8_t(r & mask);
}

// PatBlt: the pattern (the context's brush) and the destination.
void pattern_blt(Painter& dst, const Box& box, DWORD rop);

// BitBlt and StretchBlt: the source block (src_w by src_h from src_x, src_y; negative sizes mirror)
// stretched to the destination box as the destination context's stretch mode says, turned into the
// destination's format, then combined. The source may be null for a ROP that does not use it.
struct BlitSource {
    Painter* painter = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};
void bit_blt(Painter& dst, const Box& box, bool mirror_x, bool mirror_y, const BlitSource& src, DWORD rop);

// Fills from the point outwards: up to pixels of the border value, or over pixels of the surface
// value; false when the point is off the clip region or already stops the fill.
bool flood_fill(Painter& p, Point start, std::uint8_t value, bool surface);

}  // namespace win16
