// Dialog units, in which templates place a dialog and its controls: GetDialogBaseUnits and
// MapDialogRect. The base units are the font's average character width and height: the system
// font's for GetDialogBaseUnits, the dialog's own for MapDialogRect.
#include <windows.h>

#include "api_call.h"
#include "dialog_manager.h"
#include "far_pointers.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace win16 {

DialogBaseUnits dialog_base_units() {
    const Font& font = Screen::get().system_font();
    return {font.average_width(), font.height()};
}

Box dialog_units_to_pixels(const Box& u, DialogBaseUnits b) {
    auto across = [&](int v) { return v * b.x / 4; };
    auto down = [&](int v) { return v * b.y / 8; };
    return {across(u.left), down(u.top), across(u.right), down(u.bottom)};
}

}  // namespace win16

DWORD WINAPI GetDialogBaseUnits(void) {
    ApiCall call("GetDialogBaseUnits", [] { return std::string(); });
    DialogBaseUnits b = dialog_base_units();
    DWORD units = MAKELONG(b.x, b.y);
    return call.returns(units, fmt::hex8(units));
}

void WINAPI MapDialogRect(HWND hwndDlg, RECT* lprc) {
    ApiCall call("MapDialogRect", [&] {
        return fmt::handle(hwndDlg) + ", " + (readable(lprc, sizeof *lprc) ? fmt::rect(*lprc) : fmt::pointer(lprc));
    });
    // Only a dialog has dialog units; any other window leaves the rectangle as it is.
    const Dialog* d = dialog_of(User::get().window(hwndDlg));
    if (call.failing() || !d || !writable(lprc, sizeof *lprc)) return call.done();
    Box b = dialog_units_to_pixels({lprc->left, lprc->top, lprc->right, lprc->bottom}, d->units);
    *lprc = {short(b.left), short(b.top), short(b.right), short(b.bottom)};
    call.done(fmt::rect(*lprc));
}
