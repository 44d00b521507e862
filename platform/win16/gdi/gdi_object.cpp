// Colours on the 16-colour display and on monochrome bitmaps: the nearest colour, dithering,
// hatches and patterns as brushes put them on a device; bitmaps' bits in the device's format.
#include "gdi_object.h"

#include "drivers/display/palette.h"

#include <algorithm>

namespace win16 {

namespace {

// Converts colours to what a device pixel can hold and bitmaps to and from packed bits. A brush
// becomes an 8 by 8 cell of pixel values: brush_ink picks the hatch, pattern or solid case, and a
// solid colour that the device lacks is mixed from two values by the shared threshold matrix.
// Colour devices use indexes into the 16-colour palette, monochrome ones 0 or 1. Bitmaps keep one
// value per pixel, which bits and set_bits translate to and from separate planes of one bit per
// pixel.
struct Rgb {
    int r, g, b;
};
constexpr Rgb rgb_of(COLORREF c) { return {int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c))}; }
// Does no range check: callers keep i within 0 to 15.
constexpr Rgb rgb_of_index(int i) {
    const Color c = vga::palette[i];
    return {int(red_of(c)), int(green_of(c)), int(blue_of(c))};
}
// At most 3 * 255 * 255 = 195075, so it fits an int and stays below the 1 << 30 that nearest_index
// starts from.
constexpr int distance2(Rgb a, Rgb b) { return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b); }

// The 8 by 8 ordered (Bayer) threshold matrix: each cell's rank, 0 to 63, spread so that any
// first k cells are evenly scattered over the square.
constexpr std::array<std::uint8_t, 64> kBayer = [] {
    std::array<std::uint8_t, 64> m{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int v = 0;
            for (int bit = 0; bit < 3; ++bit) {
                // The finest bits of the position weigh most: 0 2 / 3 1 at each scale.
                const int xb = (x >> bit) & 1, yb = (y >> bit) & 1;
                // Bit 0 is handled first and so ends up multiplied by 16. For x=1, y=0 the value
                // runs 2, 8, 32; for x=2, y=0 it runs 0, 2, 8.
                v = v * 4 + (((xb ^ yb) << 1) | yb);
            }
            m[std::size_t(y * 8 + x)] = std::uint8_t(v);
        }
    return m;
}();

// Hatch lines of each HS_ style in an 8 by 8 cell.
bool hatch_bit(int style, int x, int y) {
    switch (style) {
        case HS_HORIZONTAL: return y == 0;
        case HS_VERTICAL: return x == 0;
        case HS_FDIAGONAL: return x == y;
        case HS_BDIAGONAL: return x + y == 7;
        case HS_CROSS: return x == 0 || y == 0;
        case HS_DIAGCROSS: return x == y || x + y == 7;
        default: return false;
    }
}

}  // namespace

std::uint8_t nearest_index(COLORREF color) {
    // Remembers the last colour asked for, as drawing tends to repeat one. The starting pair
    // relies on palette entry 0 being black.
    static COLORREF last = RGB(0, 0, 0);
    static std::uint8_t last_index = 0;
    // The top byte of a COLORREF is not colour; dropping it also lets equal colours hit the
    // remembered one.
    color &= 0x00FFFFFFu;
    if (color == last) return last_index;
    const Rgb c = rgb_of(color);
    int best = 0, best_d = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int d = distance2(c, rgb_of_index(i));
        // Strictly less, so on a tie the lowest index wins.
        if (d < best_d) best = i, best_d = d;
    }
    last = color;
    last_index = std::uint8_t(best);
    return last_index;
}

COLORREF colorref_of_index(std::uint8_t index) {
    const Color c = vga::palette[index & 15];
    return RGB(red_of(c), green_of(c), blue_of(c));
}

std::uint8_t mono_of(COLORREF color) {
    const Rgb c = rgb_of(color);
    // The weights add up to 100, which keeps the brightness within 0 to 255. Pure green gives 150
    // and becomes 1, pure red gives 76 and becomes 0.
    return (c.r * 30 + c.g * 59 + c.b * 11) / 100 >= 128 ? 1 : 0;
}

std::array<std::uint8_t, 64> dither(COLORREF color) {
    std::array<std::uint8_t, 64> cells{};
    const Rgb c = rgb_of(color);
    // The pair of palette colours and the share of the second whose mix comes nearest, counting
    // against a pair the spread of its two colours (a mix of near colours looks smoother).
    int lo = nearest_index(color), hi = lo, share = 0;
    double best = distance2(c, rgb_of_index(lo));
    if (best > 0) {
        for (int i = 0; i < 16; ++i)
            for (int j = i + 1; j < 16; ++j) {
                const Rgb a = rgb_of_index(i), b = rgb_of_index(j);
                const double len2 = distance2(a, b);
                // Projects the colour onto the line from a to b: 0 is all a, 1 is all b. The
                // division needs the two palette entries to differ.
                double t = ((c.r - a.r) * (b.r - a.r) + (c.g - a.g) * (b.g - a.g) + (c.b - a.b) * (b.b - a.b)) / len2;
                t = std::clamp(t, 0.0, 1.0);
                // Only 64ths can be shown in 64 cells, so the error below is measured from the
                // rounded share: t = 0.3 gives k = 19.
                const int k = int(t * 64 + 0.5);
                const double f = k / 64.0;
                const double mr = a.r + (b.r - a.r) * f, mg = a.g + (b.g - a.g) * f, mb = a.b + (b.b - a.b) * f;
                const double err = (mr - c.r) * (mr - c.r) + (mg - c.g) * (mg - c.g) + (mb - c.b) * (mb - c.b) +
                                   0.5 * f * (1 - f) * len2;
                if (err < best) best = err, lo = i, hi = j, share = k;
            }
    }
    // The ranks are all different, so exactly share cells get hi; 64 fills the whole cell.
    for (std::size_t n = 0; n < 64; ++n) cells[n] = std::uint8_t(kBayer[n] < share ? hi : lo);
    return cells;
}

Ink brush_ink(const GdiObject& brush, const InkContext& c) {
    Ink ink;
    ink.org_x = c.org_x;
    ink.org_y = c.org_y;
    if (brush.null || brush.style == BS_NULL) {
        ink.none = true;
        return ink;
    }
    if (brush.style == BS_HATCHED) {
        ink.solid = false;
        // Hatch lines take the brush's own colour and the gaps the context's background colour.
        const std::uint8_t line = pixel_of(brush.color, c.mono), back = pixel_of(c.bk_color, c.mono);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::size_t n = std::size_t(y * 8 + x);
                const bool on = hatch_bit(brush.hatch, x, y);
                ink.cells[n] = on ? line : back;
                // In transparent mode the gaps are marked to be left undrawn, one bit per cell in
                // row order: x=3, y=2 is bit 19. The 1 must be 64 bits wide to reach cell 63.
                if (!on && !c.opaque) ink.skip |= std::uint64_t(1) << n;
            }
        return ink;
    }
    // A pattern brush without a bitmap falls through to the solid case and uses its colour.
    if (brush.style == BS_PATTERN && brush.bitmap) {
        ink.solid = false;
        const Bitmap& p = *brush.bitmap;
        const std::uint8_t fore = pixel_of(c.text_color, c.mono), back = pixel_of(c.bk_color, c.mono);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // A bitmap smaller than 8 pixels repeats within the cell; of a larger one only the
                // top left 8 by 8 is used. Neither side may be 0.
                const std::uint8_t v = p.at(x % p.width, y % p.height);
                std::uint8_t out;
                // In a monochrome pattern 1 bits take the background colour and 0 bits the text
                // colour. No cell is skipped, whatever the background mode.
                if (p.mono) out = v ? back : fore;
                else out = c.mono ? mono_of(colorref_of_index(v)) : v;
                ink.cells[std::size_t(y * 8 + x)] = out;
            }
        return ink;
    }
    // A solid brush: the pure colour, or its dither.
    if (c.mono) {
        const Rgb rgb = rgb_of(brush.color);
        // Brightness rounded to 64ths: grey 128 gives (128 * 64 + 127) / 255 = 32, half the cells.
        // Only 0 and 1 come out as pure 0, and 254 and 255 as pure 1.
        const int share = ((rgb.r * 30 + rgb.g * 59 + rgb.b * 11) / 100 * 64 + 127) / 255;
        if (share == 0 || share == 64) return Ink::of_value(share ? 1 : 0);
        ink.solid = false;
        for (std::size_t n = 0; n < 64; ++n) ink.cells[n] = kBayer[n] < share ? 1 : 0;
        return ink;
    }
    // A colour of the palette is itself; only the others are dithered.
    if (const std::uint8_t i = nearest_index(brush.color); colorref_of_index(i) == (brush.color & 0x00FFFFFFu))
        return Ink::of_value(i);
    ink.cells = dither(brush.color);
    // When no mix beat the nearest colour the cell is uniform, and a single value serves. It needs
    // no brush origin, as there is no pattern to align.
    if (std::all_of(ink.cells.begin(), ink.cells.end(), [&](std::uint8_t v) { return v == ink.cells[0]; }))
        return Ink::of_value(ink.cells[0]);
    ink.solid = false;
    return ink;
}

std::vector<std::uint8_t> Bitmap::bits() const {
    const int wb = width_bytes(), np = planes();
    std::vector<std::uint8_t> out(std::size_t(byte_size()), 0);
    for (int y = 0; y < height; ++y)
        for (int p = 0; p < np; ++p) {
            // The planes of a row follow one another before the next row starts: with 4 planes of
            // 2 bytes, row 1 plane 2 begins at byte (4 + 2) * 2 = 12.
            std::uint8_t* line = out.data() + std::size_t((y * np + p) * wb);
            for (int x = 0; x < width; ++x)
                if ((at(x, y) >> p) & 1) line[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    return out;
}

void Bitmap::set_bits(const std::uint8_t* data, long count) {
    const int wb = width_bytes(), np = planes();
    for (int y = 0; y < height; ++y)
        for (int p = 0; p < np; ++p) {
            const long start = long(y * np + p) * wb;
            for (int x = 0; x < width; ++x) {
                const long at_byte = start + x / 8;
                // Offsets only grow in this loop order, so the first one past the data ends the
                // work. Pixels not yet reached keep their old values, and a count of 0 changes
                // nothing.
                if (at_byte >= count) return;
                std::uint8_t& px = row(y)[x];
                const std::uint8_t bit = std::uint8_t(1 << p);
                // Plane 0 comes first and clears the old pixel, and later planes add their bits to
                // it. If the data ends after plane 0 of a row, its pixels are left as 0 or 1.
                if (p == 0) px = 0;
                if (data[at_byte] & (0x80 >> (x % 8))) px = std::uint8_t(px | bit);
            }
        }
}

}  // namespace win16
