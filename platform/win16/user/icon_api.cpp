// DrawIcon: an icon onto a display context, its top left at a logical point.
#include "api_call.h"
#include "device_context.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON hicon) {
    ApiCall call("DrawIcon", [&] {
        return fmt::handle(hdc) + ", " + fmt::integer(x) + ", " + fmt::integer(y) + ", " + fmt::handle(hicon);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    const Icon* icon = find_icon(hicon);
    // Icons go onto the screen; a printer's page has no pixels to show through the mask.
    if (!dc || !icon || dc->kind() != DeviceContext::Kind::Display) return call.returns<BOOL>(FALSE, "0");
    icon->draw(Screen::get().framebuffer(), dc->origin_x + x, dc->origin_y + y, dc->clip);
    return call.returns<BOOL>(TRUE, "1");
}
