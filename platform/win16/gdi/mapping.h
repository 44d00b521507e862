// A device context's mapping mode: how logical points become device points (a window of logical
// space shown in a viewport of the device), with the fixed scales of the metric and English modes
// worked out from the display's size (HORZSIZE and VERTSIZE millimetres for its pixels).
#pragma once

#include <windows.h>

namespace win16 {

struct Point {
    int x = 0, y = 0;
    constexpr bool operator==(const Point&) const = default;
};

// a * b / c rounded to the nearest integer (halves away from zero); 0 when c is 0.
constexpr int mul_div(long long a, long long b, long long c) {
    if (c == 0) return 0;
    long long n = a * b;
    if (c < 0) n = -n, c = -c;
    return int(n >= 0 ? (2 * n + c) / (2 * c) : -((-2 * n + c) / (2 * c)));
}

struct Mapping {
    int mode = MM_TEXT;
    int window_org_x = 0, window_org_y = 0, window_ext_x = 1, window_ext_y = 1;
    int viewport_org_x = 0, viewport_org_y = 0, viewport_ext_x = 1, viewport_ext_y = 1;

    bool identity() const {
        return mode == MM_TEXT && window_org_x == 0 && window_org_y == 0 && viewport_org_x == 0 && viewport_org_y == 0;
    }
    // Device points are kept within 2^28 of the origin, so that sizes and sums never overflow.
    static constexpr long long kFar = 1 << 28;
    static constexpr int held(long long v) { return int(v < -kFar ? -kFar : v > kFar ? kFar : v); }
    Point to_device(int x, int y) const {
        if (mode == MM_TEXT)
            return {held(0LL + x - window_org_x + viewport_org_x), held(0LL + y - window_org_y + viewport_org_y)};
        return {held(0LL + mul_div(0LL + x - window_org_x, viewport_ext_x, window_ext_x) + viewport_org_x),
                held(0LL + mul_div(0LL + y - window_org_y, viewport_ext_y, window_ext_y) + viewport_org_y)};
    }
    Point to_logical(int x, int y) const {
        if (mode == MM_TEXT)
            return {held(0LL + x - viewport_org_x + window_org_x), held(0LL + y - viewport_org_y + window_org_y)};
        return {held(0LL + mul_div(0LL + x - viewport_org_x, window_ext_x, viewport_ext_x) + window_org_x),
                held(0LL + mul_div(0LL + y - viewport_org_y, window_ext_y, viewport_ext_y) + window_org_y)};
    }
    // A length along x (a pen's width) in device pixels, at least 1 for a length of at least 1.
    int width_to_device(int w) const {
        if (mode == MM_TEXT || w <= 0) return w;
        const int d = held(mul_div(w, viewport_ext_x, window_ext_x));
        return d < 0 ? -d : d == 0 ? 1 : d;
    }

    // Sets the mode with its fixed extents (the scaled modes keep the extents they had).
    void set_mode(int m, int screen_width, int screen_height, int width_mm, int height_mm);
    // The two scaled modes: extents as set; in MM_ISOTROPIC the viewport then shrinks on one side
    // so that a logical unit is as long across as down.
    bool scalable() const { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }
    void fit_isotropic();
};

}  // namespace win16
