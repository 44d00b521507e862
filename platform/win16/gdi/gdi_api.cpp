// GDI's entry points for drawing, as programs call them.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "trace_format.h"

using namespace win16;

// Checks a program's drawing calls and passes them to the device context behind the handle. Each
// function first opens an ApiCall that can describe the arguments, then looks up the context, and
// leaves through the call's return functions on success and failure alike. The three setters swap
// one field of the context and give back the old value, so a program can restore it later.
BOOL WINAPI TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString) {
    ApiCall call("TextOut", [&] {
        // The arguments are described even for calls that will fail, so the text takes the form
        // its pointer and count allow: a negative count shows it as a NUL-terminated string, an
        // unreadable range as an address.
        std::string text = !lpszString ? "NULL" : cbString < 0 ? fmt::string(lpszString)
                           : !readable(lpszString, std::size_t(cbString))
                               ? fmt::pointer(lpszString)
                               : fmt::literal(std::string_view(lpszString, std::size_t(cbString)));
        return fmt::handle(hdc) + ", " + fmt::integer(nXStart) + ", " + fmt::integer(nYStart) + ", " + text + ", " +
               fmt::integer(cbString);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The sign is tested before the cast, since -1 as a size_t would be a huge length.
    if (call.failing() || !dc || cbString < 0 || !readable(lpszString, std::size_t(cbString)))
        return call.returns<BOOL>(0, "0");
    BOOL ok = dc->text_out(nXStart, nYStart, std::string_view(lpszString, std::size_t(cbString)));
    return call.returns_lazily(ok, [&](TraceLine& line) { line.integer(ok); });
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF clrref) {
    ApiCall call("SetTextColor", [&] { return fmt::handle(hdc) + ", " + fmt::hex8(clrref); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The failure value has its top byte set, which no colour made by RGB() has.
    if (call.failing() || !dc) return call.returns<COLORREF>(0x80000000u, fmt::hex8(0x80000000u));
    COLORREF old = dc->text_color;
    dc->text_color = clrref;
    return call.returns(old, fmt::hex8(old));
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF clrref) {
    ApiCall call("SetBkColor", [&] { return fmt::handle(hdc) + ", " + fmt::hex8(clrref); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc) return call.returns<COLORREF>(0x80000000u, fmt::hex8(0x80000000u));
    COLORREF old = dc->bk_color;
    dc->bk_color = clrref;
    return call.returns(old, fmt::hex8(old));
}

int WINAPI SetBkMode(HDC hdc, int fnBkMode) {
    ApiCall call("SetBkMode", [&] { return fmt::handle(hdc) + ", " + (fnBkMode == TRANSPARENT ? std::string("TRANSPARENT") : fnBkMode == OPAQUE ? std::string("OPAQUE") : fmt::integer(fnBkMode)); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // Other modes leave the context unchanged; 0 is neither TRANSPARENT (1) nor OPAQUE (2), so it
    // can only mean failure.
    if (call.failing() || !dc || (fnBkMode != TRANSPARENT && fnBkMode != OPAQUE)) return call.returns(0, "0");
    int old = dc->bk_mode;
    dc->bk_mode = fnBkMode;
    return call.returns(old, fmt::integer(old));
}
