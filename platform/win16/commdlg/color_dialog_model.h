// The Color dialog's model: the 48 basic colours and the conversions between RGB and the
// hue, saturation and luminosity of the dialog's fields (each 0 to 240, hue 0 to 239).
#pragma once

#include <windows.h>

#include <array>

namespace win16::commdlg {

inline constexpr int kHlsMax = 240;  // saturation and luminosity run 0..240, hue 0..239
inline constexpr int kRgbMax = 255;
// The hue of a grey, which has none: the dialog shows it as 160.
inline constexpr int kUndefinedHue = kHlsMax * 2 / 3;

struct Hls {
    int hue = 0, sat = 0, lum = 0;
    friend bool operator==(const Hls&, const Hls&) = default;
};

Hls hls_of(COLORREF rgb);
COLORREF rgb_of(const Hls& hls);

inline constexpr int kBasicColumns = 8, kBasicRows = 6;
inline constexpr int kCustomColumns = 8, kCustomRows = 2;
inline constexpr int kCustomColors = kCustomColumns * kCustomRows;

// The basic colours row by row, left to right.
extern const std::array<COLORREF, kBasicColumns * kBasicRows> kBasicColors;

// The pure colour of the 16-colour screen nearest to a colour (the Solid half of the sample).
COLORREF solid_of(COLORREF rgb);

}  // namespace win16::commdlg
