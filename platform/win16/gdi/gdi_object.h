// GDI's objects: pens, brushes, bitmaps, regions and the stock fonts, each behind one handle of
// GDI's object table; and what a brush or pen becomes on a device (its ink).
#pragma once

#include <windows.h>

#include "drivers/display/geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace win16 {

// A bitmap's pixels, one byte each: 0 or 1 for a monochrome bitmap (1 is white), else an index
// into the 16 colours of the VGA palette. A monochrome bitmap is 1 plane of 1 bit; a colour one is
// the display's format, 4 planes of 1 bit.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool mono = true;
    std::vector<std::uint8_t> pixels;

    Bitmap(int w, int h, bool is_mono) : width(w), height(h), mono(is_mono), pixels(std::size_t(w) * std::size_t(h)) {}
    Box bounds() const { return {0, 0, width, height}; }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint8_t* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    // Bytes of one plane's row, rounded up to a whole word as the device keeps it.
    int width_bytes() const { return (width + 15) / 16 * 2; }
    int planes() const { return mono ? 1 : 4; }
    long byte_size() const { return long(width_bytes()) * height * planes(); }
    // The bits as GetBitmapBits gives them: rows top-down, each row plane 0 ... 3 for colour
    // (plane n holds bit n of each pixel's colour index), the leftmost pixel in the high bit.
    std::vector<std::uint8_t> bits() const;
    void set_bits(const std::uint8_t* data, long count);
};

struct GdiObject {
    enum class Kind { Brush, Pen, Font, Bitmap, Region, Palette } kind;
    COLORREF color = 0;   // pens and brushes
    bool null = false;    // NULL_BRUSH, NULL_PEN, PS_NULL, BS_NULL
    bool stock = false;   // never freed
    int style = 0;        // PS_ or BS_
    int width = 0;        // a pen's width, logical units
    int hatch = 0;        // HS_ of a hatched brush
    std::shared_ptr<Bitmap> bitmap;  // bitmaps; a pattern brush's copy of its 8 by 8 pattern
    Region region;                    // regions, device units
    std::shared_ptr<const LOGFONT> logfont;  // fonts a program made: what it asked for (stock: none)
    int selections = 0;   // device contexts that have it selected: it cannot be deleted meanwhile
};

// The VGA palette index nearest to a colour; and that colour as a COLORREF.
std::uint8_t nearest_index(COLORREF color);
COLORREF colorref_of_index(std::uint8_t index);
// A monochrome device's pixel for a colour: 1 (white) for light colours.
std::uint8_t mono_of(COLORREF color);
// The pixel value of a colour on a device (monochrome or the display), without dithering.
inline std::uint8_t pixel_of(COLORREF color, bool mono) { return mono ? mono_of(color) : nearest_index(color); }

// What a brush or pen puts on a device: one value, or an 8 by 8 pattern aligned on the device's
// brush origin, some of whose cells may leave the pixel alone (hatches on a transparent background).
struct Ink {
    bool none = false;  // a null brush or pen: draws nothing
    bool solid = true;
    std::uint8_t value = 0;
    std::array<std::uint8_t, 64> cells{};
    std::uint64_t skip = 0;  // bit y * 8 + x: the cell leaves the pixel alone
    int org_x = 0, org_y = 0;

    std::uint8_t at(int x, int y) const { return cells[std::size_t(((y - org_y) & 7) * 8 + ((x - org_x) & 7))]; }
    bool skips(int x, int y) const { return (skip >> (((y - org_y) & 7) * 8 + ((x - org_x) & 7))) & 1; }
    static Ink of_value(std::uint8_t v) { Ink i; i.value = v; return i; }
};

// The ink of a brush on a device: dithered to the 16 colours (or to black and white), hatches in
// the brush's colour over the background colour (or over nothing with TRANSPARENT), monochrome
// patterns in the text colour (0 bits) and background colour (1 bits).
struct InkContext {
    bool mono = false;
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    bool opaque = true;
    int org_x = 0, org_y = 0;
};
Ink brush_ink(const GdiObject& brush, const InkContext& c);
// The 8 by 8 dither of a colour on the 16-colour display (an ordered dither between the two
// nearest palette colours), or the pure colour when the palette has it.
std::array<std::uint8_t, 64> dither(COLORREF color);

}  // namespace win16
