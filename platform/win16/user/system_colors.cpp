// The system colours: GetSysColor, and SetSysColors, which tells every top-level window of the
// change (WM_SYSCOLORCHANGE) and repaints the screen. GDI keeps the table, so that a class brush
// given as COLOR_WINDOW + 1 fills with the colour of the moment.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

#include <vector>

using namespace win16;

namespace {

#define N(x) fmt::Name{std::uint32_t(x), #x}
constexpr fmt::Name kSystemColors[] = {
    N(COLOR_SCROLLBAR),     N(COLOR_BACKGROUND),     N(COLOR_ACTIVECAPTION), N(COLOR_INACTIVECAPTION),
    N(COLOR_MENU),          N(COLOR_WINDOW),         N(COLOR_WINDOWFRAME),   N(COLOR_MENUTEXT),
    N(COLOR_WINDOWTEXT),    N(COLOR_CAPTIONTEXT),    N(COLOR_ACTIVEBORDER),  N(COLOR_INACTIVEBORDER),
    N(COLOR_APPWORKSPACE),  N(COLOR_HIGHLIGHT),      N(COLOR_HIGHLIGHTTEXT), N(COLOR_BTNFACE),
    N(COLOR_BTNSHADOW),     N(COLOR_GRAYTEXT),       N(COLOR_BTNTEXT),       N(COLOR_INACTIVECAPTIONTEXT),
    N(COLOR_BTNHIGHLIGHT),
};
#undef N

std::string color_name(int index) { return fmt::named(std::uint32_t(index), kSystemColors); }

}  // namespace

DWORD WINAPI GetSysColor(int nDspElement) {
    ApiCall call("GetSysColor", [&] { return color_name(nDspElement); });
    COLORREF color = 0;
    Gdi::get().system_color(nDspElement, color);  // an unknown index gives black
    return call.returns<DWORD>(color, fmt::hex8(color));
}

void WINAPI SetSysColors(int cDspElements, const int* lpnDspElements, const COLORREF* lpdwRgbValues) {
    const bool readable_arrays = cDspElements > 0 && readable(lpnDspElements, sizeof(int) * std::size_t(cDspElements)) &&
                                 readable(lpdwRgbValues, sizeof(COLORREF) * std::size_t(cDspElements));
    ApiCall call("SetSysColors", [&] {
        std::string args = fmt::integer(cDspElements) + ", ";
        if (!readable_arrays) return args + fmt::pointer(lpnDspElements) + ", " + fmt::pointer(lpdwRgbValues);
        std::string names = "{", colors = "{";
        for (int i = 0; i < cDspElements; ++i) {
            names += (i ? ", " : "") + color_name(lpnDspElements[i]);
            colors += (i ? ", " : "") + fmt::hex8(lpdwRgbValues[i]);
        }
        return args + names + "}, " + colors + "}";
    });
    if (!readable_arrays) return call.done();
    for (int i = 0; i < cDspElements; ++i) Gdi::get().set_system_color(lpnDspElements[i], lpdwRgbValues[i]);
    // Each window is looked up again after every send: a window may destroy others as it hears.
    User& u = User::get();
    std::vector<HWND> targets;
    for (Window* t : u.top_levels) targets.push_back(t->handle);
    for (HWND h : targets)
        if (Window* w = u.window(h)) send_message(w, WM_SYSCOLORCHANGE, 0, 0);
    invalidate_screen_area(Screen::get().box(), nullptr);
    call.done();
}
