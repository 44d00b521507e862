// The fixed scales of the mapping modes and MM_ISOTROPIC's fitting of the viewport.
#include "mapping.h"

#include <cstdlib>

namespace win16 {

void Mapping::set_mode(int m, int screen_width, int screen_height, int width_mm, int height_mm) {
    mode = m;
    // Logical units in 254 millimetres (ten inches) of each fixed mode.
    int units = 0;
    switch (m) {
        case MM_TEXT:
            window_ext_x = window_ext_y = viewport_ext_x = viewport_ext_y = 1;
            return;
        case MM_LOMETRIC: units = 2540; break;    // tenths of a millimetre
        case MM_HIMETRIC: units = 25400; break;   // hundredths of a millimetre
        case MM_LOENGLISH: units = 1000; break;   // hundredths of an inch
        case MM_HIENGLISH: units = 10000; break;  // thousandths of an inch
        case MM_TWIPS: units = 14400; break;      // twentieths of a point
        default: return;                          // the scaled modes keep the extents they have
    }
    window_ext_x = mul_div(width_mm, units, 254);
    window_ext_y = mul_div(height_mm, units, 254);
    viewport_ext_x = screen_width;
    viewport_ext_y = -screen_height;  // y runs up in every fixed mode but MM_TEXT
}

void Mapping::fit_isotropic() {
    if (mode != MM_ISOTROPIC || window_ext_x == 0 || window_ext_y == 0) return;
    // Device pixels per logical unit along each axis (square pixels); the larger scale shrinks.
    const long long sx = std::llabs(viewport_ext_x) * std::llabs(window_ext_y);
    const long long sy = std::llabs(viewport_ext_y) * std::llabs(window_ext_x);
    if (sx > sy) {
        const int v = mul_div(std::llabs(viewport_ext_y), std::llabs(window_ext_x), std::llabs(window_ext_y));
        viewport_ext_x = viewport_ext_x < 0 ? -v : v;
    } else if (sy > sx) {
        const int v = mul_div(std::llabs(viewport_ext_x), std::llabs(window_ext_y), std::llabs(window_ext_x));
        viewport_ext_y = viewport_ext_y < 0 ? -v : v;
    }
}

}  // namespace win16
