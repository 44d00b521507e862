// Conversions between RGB and HLS in the integer steps that the dialog's fields show, rounded the
// same way in both directions so that a colour typed as RGB reads back as the same RGB.
#include "color_dialog_model.h"

#include "gdi_object.h"

#include <algorithm>

namespace win16::commdlg {

// Two source lines make one row of eight boxes, so an index is row * 8 + column, the number that
// cell_at returns and basic_selected holds. Black, for example, is entry 40, the first box of the
// last row. Reordering the entries moves the colours on screen.
const std::array<COLORREF, kBasicColumns * kBasicRows> kBasicColors = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

Hls hls_of(COLORREF rgb) {
    const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hls out;
    // Adding half the divisor rounds to nearest, as in the divisions below. Pure red gives (255 *
    // 240 + 255) / 510 = 120.
    out.lum = ((hi + lo) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    // A grey keeps the default saturation of 0. Leaving here also keeps span, and the divisors
    // that black and white would make zero, out of the divisions below.
    if (hi == lo) {
        out.hue = kUndefinedHue;
        return out;
    }
    const int span = hi - lo;
    if (out.lum <= kHlsMax / 2)
        out.sat = (span * kHlsMax + (hi + lo) / 2) / (hi + lo);
    else
        out.sat = (span * kHlsMax + (2 * kRgbMax - hi - lo) / 2) / (2 * kRgbMax - hi - lo);
    // How far a channel lies below the highest one, scaled to 0..40, a sixth of the hue circle.
    auto delta = [&](int c) { return ((hi - c) * (kHlsMax / 6) + span / 2) / span; };
    int hue;
    if (r == hi)
        hue = delta(b) - delta(g);
    else if (g == hi)
        hue = kHlsMax / 3 + delta(r) - delta(b);
    else
        hue = 2 * kHlsMax / 3 + delta(g) - delta(r);
    // The red sector can come out negative: magenta gives 0 - 40 = -40, which wraps to 200.
    out.hue = ((hue % kHlsMax) + kHlsMax) % kHlsMax;
    return out;
}

namespace {

// One channel's level around the hue circle: it rises from n1 to n2 over 0..40, holds n2 up to
// 120, falls back to n1 at 160 and stays there. The wrap comes first because rgb_of passes hues
// shifted by a third of the circle either way.
int hue_to_rgb(int n1, int n2, int hue) {
    hue = ((hue % kHlsMax) + kHlsMax) % kHlsMax;
    if (hue < kHlsMax / 6) return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2) return n2;
    if (hue < kHlsMax * 2 / 3) return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

BYTE channel(int v) { return BYTE(std::clamp((v * kRgbMax + kHlsMax / 2) / kHlsMax, 0, kRgbMax)); }

}  // namespace

COLORREF rgb_of(const Hls& c) {
    if (c.sat == 0) {
        const BYTE grey = channel(c.lum);
        return RGB(grey, grey, grey);
    }
    // m2 is the highest channel level and m1 the lowest, with lum midway between them. For lum 120
    // and sat 240 they are 240 and 0, so hue 0 gives pure red.
    const int m2 = c.lum <= kHlsMax / 2 ? (c.lum * (kHlsMax + c.sat) + kHlsMax / 2) / kHlsMax
                                        : c.lum + c.sat - (c.lum * c.sat + kHlsMax / 2) / kHlsMax;
    const int m1 = 2 * c.lum - m2;
    return RGB(channel(hue_to_rgb(m1, m2, c.hue + kHlsMax / 3)), channel(hue_to_rgb(m1, m2, c.hue)),
               channel(hue_to_rgb(m1, m2, c.hue - kHlsMax / 3)));
}

COLORREF solid_of(COLORREF rgb) { return colorref_of_index(nearest_index(rgb)); }

}  // namespace win16::commdlg
