// The mapping modes as programs set them: SetMapMode, the window and viewport origins and
// extents with their Offset, Scale and Get calls, and DPtoLP/LPtoDP.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "gdi_names.h"
#include "screen.h"
#include "trace_format.h"

#include <algorithm>
#include <vector>

using namespace win16;

namespace {

// Puts x in the low word and y in the high word, each cut to its low 16 bits, which keeps a
// negative value's bits: (-1, 2) packs to 0x0002FFFF.
DWORD packed(int x, int y) { return DWORD(MAKELONG(WORD(x), WORD(y))); }

// Origins and extents are 16-bit values in Windows 3.1: larger ones are held at the nearest.
int w16(long long v) { return int(std::clamp<long long>(v, -32768, 32767)); }

// Starts with its own separator, so it can follow the handle directly and be chained, as the Scale
// calls do with their two ratios.
std::string ints(int x, int y) { return ", " + fmt::integer(x) + ", " + fmt::integer(y); }

// A setter of one pair of the mapping: the pair before, or 0 when the call fails. `change` returns
// false to fail, and may leave the pair alone (an extent in a fixed mode).
template <class Pair, class Change>
DWORD set_pair(const char* name, HDC hdc, std::string args, bool extent, Pair pair, Change change) {
    // args is a copy owned by this function, so the lambda can refer to it for as long as call
    // lives.
    ApiCall call(name, [&] { return fmt::handle(hdc) + args; });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<DWORD>(0, "0");
    // The pair is read out as two plain ints before change runs, because the answer is the state
    // from before the call.
    auto [x, y] = pair(dc->mapping);
    const DWORD old = packed(x, y);
    // A change that returns false must have left the mapping untouched, since nothing is rolled
    // back here; the Ext and Scale lambdas below test everything before they assign.
    if (!change(dc->mapping)) return call.returns<DWORD>(0, "0");
    return call.returns(old, extent ? fmt::extent(old) : fmt::xy(old));
}

// Reads through the same selectors as set_pair, so Get and Set calls agree on what a pair is. The
// answer 0 also stands for an origin of (0, 0), so by itself it does not tell a caller that the
// handle was bad.
template <class Pair>
DWORD get_pair(const char* name, HDC hdc, bool extent, Pair pair) {
    ApiCall call(name, [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns<DWORD>(0, "0");
    auto [x, y] = pair(dc->mapping);
    const DWORD v = packed(x, y);
    return call.returns(v, extent ? fmt::extent(v) : fmt::xy(v));
}

// These four selectors return copies, not references, so a pair taken before a change keeps the
// old values.
auto window_org = [](const Mapping& m) { return std::pair{m.window_org_x, m.window_org_y}; };
auto window_ext = [](const Mapping& m) { return std::pair{m.window_ext_x, m.window_ext_y}; };
auto viewport_org = [](const Mapping& m) { return std::pair{m.viewport_org_x, m.viewport_org_y}; };
auto viewport_ext = [](const Mapping& m) { return std::pair{m.viewport_ext_x, m.viewport_ext_y}; };

// Converts the points in place, one way or the other.
BOOL convert(const char* name, HDC hdc, POINT* lppt, int cPoints, bool to_logical) {
    // Worked out before the ApiCall because its lambda reads the points. The sign test comes
    // first: a negative count cast to size_t would become a huge length. A count of 0 is accepted
    // with any pointer and succeeds.
    const bool ok = cPoints >= 0 && (cPoints == 0 || writable(lppt, sizeof(POINT) * std::size_t(cPoints)));
    ApiCall call(name, [&] {
        std::string pts = "{";
        // The test of ok in the loop condition keeps an unreadable array from being touched; the
        // trace then shows the bare pointer.
        for (int i = 0; ok && i < cPoints; ++i) pts += (i ? ", " : "") + fmt::point(lppt[i]);
        return fmt::handle(hdc) + ", " + (ok ? pts + "}" : fmt::pointer(lppt)) + ", " + fmt::integer(cPoints);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || !ok) return call.returns<BOOL>(0, "0");
    std::string shown = "{";
    for (int i = 0; i < cPoints; ++i) {
        // Both coordinates are computed into p before either is stored, so converting in place
        // does not disturb the input.
        const Point p = to_logical ? dc->mapping.to_logical(lppt[i].x, lppt[i].y) : dc->mapping.to_device(lppt[i].x, lppt[i].y);
        // Keeps the low 16 bits of the result, unlike origins and extents, which w16 holds at the
        // limit: 40000 is stored as -25536.
        lppt[i].x = short(p.x);
        lppt[i].y = short(p.y);
        // Formats the converted points only while tracing, which spares long arrays the string
        // work.
        if (call.traced()) shown += (i ? ", " : "") + fmt::point(lppt[i]);
    }
    return call.returns<BOOL>(1, "1", ", " + shown + "}");
}

}  // namespace

int WINAPI SetMapMode(HDC hdc, int fnMapMode) {
    ApiCall call("SetMapMode", [&] { return fmt::handle(hdc) + ", " + fmt::named(std::uint32_t(fnMapMode), fmt::map_modes); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The range test relies on the mode constants being consecutive from MM_TEXT to
    // MM_ANISOTROPIC.
    if (call.failing() || !dc || fnMapMode < MM_TEXT || fnMapMode > MM_ANISOTROPIC) return call.returns(0, "0");
    const int old = dc->mapping.mode;
    const Screen& s = Screen::get();
    // The screen counts as 208 by 156 mm at 640 by 480 and grows in step with its pixels, so 800
    // by 600 gives 260 by 195. For MM_LOMETRIC at 640 by 480 the window extent becomes 2080 by
    // 1560 over a viewport of 640 by -480, and x = 100 lands on device pixel 31 (30.77 rounded).
    dc->mapping.set_mode(fnMapMode, s.width(), s.height(), s.width() * 208 / 640, s.height() * 156 / 480);
    // Needed after set_mode because the scaled modes inherit the previous extents, which may not
    // have equal scales; outside MM_ISOTROPIC it returns at once.
    dc->mapping.fit_isotropic();
    return call.returns(old, fmt::named(std::uint32_t(old), fmt::map_modes));
}

int WINAPI GetMapMode(HDC hdc) {
    ApiCall call("GetMapMode", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns(0, "0");
    return call.returns(dc->mapping.mode, fmt::named(std::uint32_t(dc->mapping.mode), fmt::map_modes));
}

DWORD WINAPI SetWindowOrg(HDC hdc, int x, int y) {
    return set_pair("SetWindowOrg", hdc, ints(x, y), false, window_org, [&](Mapping& m) {
        // Origins can be set in every mapping mode, unlike extents, so this change cannot fail.
        m.window_org_x = w16(x), m.window_org_y = w16(y);
        return true;
    });
}

DWORD WINAPI SetViewportOrg(HDC hdc, int x, int y) {
    return set_pair("SetViewportOrg", hdc, ints(x, y), false, viewport_org, [&](Mapping& m) {
        m.viewport_org_x = w16(x), m.viewport_org_y = w16(y);
        return true;
    });
}

DWORD WINAPI OffsetWindowOrg(HDC hdc, int x, int y) {
    return set_pair("OffsetWindowOrg", hdc, ints(x, y), false, window_org, [&](Mapping& m) {
        // The 0LL makes the sum 64-bit, so a large offset cannot overflow int before w16 holds it:
        // 32000 + 1000 ends at 32767.
        m.window_org_x = w16(0LL + m.window_org_x + x), m.window_org_y = w16(0LL + m.window_org_y + y);
        return true;
    });
}

DWORD WINAPI OffsetViewportOrg(HDC hdc, int x, int y) {
    return set_pair("OffsetViewportOrg", hdc, ints(x, y), false, viewport_org, [&](Mapping& m) {
        m.viewport_org_x = w16(0LL + m.viewport_org_x + x), m.viewport_org_y = w16(0LL + m.viewport_org_y + y);
        return true;
    });
}

// The extents change only in the two scaled modes (elsewhere the call keeps them and answers with
// them); an extent of 0 fails.
DWORD WINAPI SetWindowExt(HDC hdc, int x, int y) {
    return set_pair("SetWindowExt", hdc, ints(x, y), true, window_ext, [&](Mapping& m) {
        // Tested before the mode, so a 0 fails even where the extents are fixed. A window extent
        // of 0 would make mul_div send every point to the viewport origin.
        if (x == 0 || y == 0) return false;
        if (!m.scalable()) return true;
        m.window_ext_x = w16(x), m.window_ext_y = w16(y);
        // A new window extent shrinks the viewport, not the window, and the larger viewport is not
        // remembered. In MM_ISOTROPIC the window extent should therefore be set before the
        // viewport extent.
        m.fit_isotropic();
        return true;
    });
}

DWORD WINAPI SetViewportExt(HDC hdc, int x, int y) {
    return set_pair("SetViewportExt", hdc, ints(x, y), true, viewport_ext, [&](Mapping& m) {
        if (x == 0 || y == 0) return false;
        if (!m.scalable()) return true;
        m.viewport_ext_x = w16(x), m.viewport_ext_y = w16(y);
        // With a window of 100 by 100, a viewport set to 200 by 100 is fitted to 100 by 100 here.
        m.fit_isotropic();
        return true;
    });
}

DWORD WINAPI ScaleWindowExt(HDC hdc, int xn, int xd, int yn, int yd) {
    return set_pair("ScaleWindowExt", hdc, ints(xn, xd) + ints(yn, yd), true, window_ext, [&](Mapping& m) {
        if (xd == 0 || yd == 0) return false;
        if (!m.scalable()) return true;
        const int x = mul_div(m.window_ext_x, xn, xd), y = mul_div(m.window_ext_y, yn, yd);
        // A ratio can round an extent down to 0, as 1 * 1 / 4 does; the call then fails before
        // either extent is stored.
        if (x == 0 || y == 0) return false;
        m.window_ext_x = w16(x), m.window_ext_y = w16(y);
        m.fit_isotropic();
        return true;
    });
}

DWORD WINAPI ScaleViewportExt(HDC hdc, int xn, int xd, int yn, int yd) {
    return set_pair("ScaleViewportExt", hdc, ints(xn, xd) + ints(yn, yd), true, viewport_ext, [&](Mapping& m) {
        if (xd == 0 || yd == 0) return false;
        if (!m.scalable()) return true;
        // Scales the viewport as last fitted, not as the program last gave it. With a square
        // window in MM_ISOTROPIC, doubling only x takes 100 by 100 to 200 by 100, and the fit
        // brings it back to 100 by 100.
        const int x = mul_div(m.viewport_ext_x, xn, xd), y = mul_div(m.viewport_ext_y, yn, yd);
        if (x == 0 || y == 0) return false;
        m.viewport_ext_x = w16(x), m.viewport_ext_y = w16(y);
        m.fit_isotropic();
        return true;
    });
}

DWORD WINAPI GetWindowOrg(HDC hdc) { return get_pair("GetWindowOrg", hdc, false, window_org); }
DWORD WINAPI GetWindowExt(HDC hdc) { return get_pair("GetWindowExt", hdc, true, window_ext); }
DWORD WINAPI GetViewportOrg(HDC hdc) { return get_pair("GetViewportOrg", hdc, false, viewport_org); }
// Shows the extent actually in use: shrunk by the fit in MM_ISOTROPIC, and with a negative y in
// the metric and English modes.
DWORD WINAPI GetViewportExt(HDC hdc) { return get_pair("GetViewportExt", hdc, true, viewport_ext); }

// Undoes LPtoDP only up to rounding: in MM_LOMETRIC on a 640 by 480 screen, x = 100 becomes pixel
// 31, which comes back as 101.
BOOL WINAPI DPtoLP(HDC hdc, POINT* lppt, int cPoints) { return convert("DPtoLP", hdc, lppt, cPoints, true); }
BOOL WINAPI LPtoDP(HDC hdc, POINT* lppt, int cPoints) { return convert("LPtoDP", hdc, lppt, cPoints, false); }
