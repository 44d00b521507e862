// GDI's spaced text: ExtTextOut (an opaque or clipping rectangle, the program's own spacing) and
// SetTextJustification (extra pixels spread over a line's break characters).
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "text_trace.h"
#include "trace_format.h"

using namespace win16;

namespace {

constexpr fmt::Name kOptions[] = {{0, "0"}, {ETO_GRAYED, "ETO_GRAYED"}, {ETO_OPAQUE, "ETO_OPAQUE"}, {ETO_CLIPPED, "ETO_CLIPPED"}};

}  // namespace

BOOL WINAPI ExtTextOut(HDC hdc, int nXStart, int nYStart, UINT fuOptions, const RECT FAR* lprc, LPCSTR lpszString,
                       UINT cbString, int FAR* lpDx) {
    const int count = int(cbString);
    ApiCall call("ExtTextOut", [&] {
        return fmt::handle(hdc) + ", " + fmt::integer(nXStart) + ", " + fmt::integer(nYStart) + ", " +
               fmt::flags(fuOptions, kOptions) + ", " + fmt::rect_at(lprc) + ", " + fmt::counted_text(lpszString, count) +
               ", " + fmt::integer(count) + ", " + (lpDx ? fmt::integers(lpDx, count) : std::string("NULL"));
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The rectangle matters only to the options that use it; the text may be absent when empty.
    const bool rect_used = (fuOptions & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    if (call.failing() || !dc || count < 0 || count > 0x7FFF || (rect_used && lprc && !readable(lprc, sizeof *lprc)) ||
        (count > 0 && !readable(lpszString, std::size_t(count))) ||
        (lpDx && !readable(lpDx, sizeof(int) * std::size_t(count))))
        return call.returns<BOOL>(0, "0");
    TextOptions options;
    options.flags = fuOptions;
    if (rect_used && lprc) options.rect = Box{lprc->left, lprc->top, lprc->right, lprc->bottom};
    options.dx = lpDx;
    const BOOL ok = dc->text_out(nXStart, nYStart, std::string_view(count ? lpszString : "", std::size_t(count)), options);
    return call.returns<BOOL>(ok, fmt::integer(ok));
}

int WINAPI SetTextJustification(HDC hdc, int nExtraSpace, int cBreakChars) {
    ApiCall call("SetTextJustification",
                 [&] { return fmt::handle(hdc) + ", " + fmt::integer(nExtraSpace) + ", " + fmt::integer(cBreakChars); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || cBreakChars < 0) return call.returns(0, "0");
    // No breaks turn justification off; a new line's justification starts its error term afresh.
    dc->break_count = nExtraSpace == 0 ? 0 : cBreakChars;
    dc->break_extra = dc->break_count ? nExtraSpace : 0;
    dc->breaks_done = 0;
    return call.returns(1, "1");
}
