// GDI's measuring of text and its placement: GetTextMetrics, GetTextExtent and GetTextFace of the
// context's font (in logical units), SetTextAlign and SetTextCharacterExtra.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "font_trace.h"
#include "trace_format.h"

#include <algorithm>
#include <cstring>

using namespace win16;

namespace {

// TA_ flags as the trace shows them: the horizontal, vertical and update parts, each by its name.
std::string align_name(UINT a) {
    // TA_CENTER and TA_BASELINE serve as masks, because their bits include those of TA_RIGHT and
    // TA_BOTTOM. The parts must therefore be compared as whole values, not tested bit by bit.
    const UINT h = a & TA_CENTER, v = a & TA_BASELINE;
    std::string s = h == TA_RIGHT ? "TA_RIGHT" : h == TA_CENTER ? "TA_CENTER" : "TA_LEFT";
    s += v == TA_BOTTOM ? "|TA_BOTTOM" : v == TA_BASELINE ? "|TA_BASELINE" : "|TA_TOP";
    s += (a & TA_UPDATECP) ? "|TA_UPDATECP" : "|TA_NOUPDATECP";
    // Bits outside the known parts are shown in hex, so an odd argument stays visible in the trace
    // although SetTextAlign drops it.
    if (UINT rest = a & ~UINT(TA_CENTER | TA_BASELINE | TA_UPDATECP)) s += "|" + fmt::hex4(rest);
    return s;
}

// Shows the text only when the counted bytes can be read; a negative count or an unreadable range
// shows the pointer instead.
std::string text_arg(LPCSTR s, int n) {
    if (!s) return "NULL";
    if (n < 0 || !readable(s, std::size_t(n))) return fmt::pointer(s);
    return fmt::literal(std::string_view(s, std::size_t(n)));
}

}  // namespace

BOOL WINAPI GetTextMetrics(HDC hdc, TEXTMETRIC* lptm) {
    ApiCall call("GetTextMetrics", [&] { return fmt::handle(hdc) + ", &TEXTMETRIC"; });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || !writable(lptm, sizeof *lptm)) return call.returns<BOOL>(0, "0");
    TEXTMETRIC tm;
    // The metrics are filled in and converted in a local record, so the caller's structure is
    // written once, with finished values.
    dc->realized_font().metrics(tm);
    // Sizes in the context's logical units.
    auto across = [&](short& v) { v = short(dc->to_logical_width(v)); };
    auto down = [&](short& v) { v = short(dc->to_logical_height(v)); };
    // Only the sizes are converted, heights by the vertical scale and widths by the horizontal
    // one. The remaining fields are passed on as the font gave them.
    down(tm.tmHeight), down(tm.tmAscent), down(tm.tmDescent), down(tm.tmInternalLeading);
    across(tm.tmAveCharWidth), across(tm.tmMaxCharWidth), across(tm.tmOverhang);
    *lptm = tm;
    return call.returns<BOOL>(1, "1", ", " + fmt::textmetric(tm));
}

DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR lpszString, int cbString) {
    ApiCall call("GetTextExtent", [&] {
        return fmt::handle(hdc) + ", " + text_arg(lpszString, cbString) + ", " + fmt::integer(cbString);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || cbString < 0 || !readable(lpszString, std::size_t(cbString)))
        return call.returns<DWORD>(0, "0");
    // The context's text_width counts character extra and justification as well, so the extent
    // agrees with the advances that text_out uses when the program passes no spacing of its own.
    const int width = dc->to_logical_width(dc->text_width(std::string_view(lpszString, std::size_t(cbString))));
    const int height = dc->to_logical_height(dc->realized_font().height());
    // The width goes in the low word and the height in the high word: 80 by 16 gives 0x00100050.
    const DWORD extent = DWORD(MAKELONG(width, height));
    return call.returns(extent, "{cx=" + fmt::integer(width) + ", cy=" + fmt::integer(height) + "}");
}

// Copies the face name, cut to the buffer; the count copied, without the NUL.
int WINAPI GetTextFace(HDC hdc, int cbBuffer, LPSTR lpszFace) {
    ApiCall call("GetTextFace", [&] { return fmt::handle(hdc) + ", " + fmt::integer(cbBuffer) + ", &buffer"; });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || cbBuffer <= 0 || !writable(lpszFace, std::size_t(cbBuffer)))
        return call.returns(0, "0");
    const char* face = dc->realized_font().face().name;
    // One byte is kept for the NUL. A buffer of 5 takes "Syst" from "System" and returns 4; a
    // buffer of 1 gets only the NUL and returns 0.
    const int n = std::min(cbBuffer - 1, int(std::strlen(face)));
    std::memcpy(lpszFace, face, std::size_t(n));
    lpszFace[n] = '\0';
    return call.returns(n, fmt::integer(n) + ", " + fmt::literal(std::string_view(lpszFace, std::size_t(n))));
}

UINT WINAPI SetTextAlign(HDC hdc, UINT fuAlign) {
    ApiCall call("SetTextAlign", [&] { return fmt::handle(hdc) + ", " + align_name(fuAlign); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns<UINT>(0, "0");
    const UINT old = dc->text_align;
    // Only the bits that text_out looks at are stored. The old value is read first because it is
    // the result.
    dc->text_align = fuAlign & (TA_CENTER | TA_BASELINE | TA_UPDATECP);
    return call.returns(old, align_name(old));
}

UINT WINAPI GetTextAlign(HDC hdc) {
    ApiCall call("GetTextAlign", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns<UINT>(0, "0");
    return call.returns(dc->text_align, align_name(dc->text_align));
}

int WINAPI SetTextCharacterExtra(HDC hdc, int nCharExtra) {
    ApiCall call("SetTextCharacterExtra", [&] { return fmt::handle(hdc) + ", " + fmt::integer(nCharExtra); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The error value is 0x8000 and not 0, since 0 is an ordinary spacing that a successful call
    // may return.
    if (!dc) return call.returns(0x8000, fmt::integer(0x8000));
    const int old = dc->char_extra;
    // From here on advances() adds this to every character, spaces included, and a non-zero value
    // makes text_width sum the advances instead of asking the font.
    dc->char_extra = nCharExtra;
    return call.returns(old, fmt::integer(old));
}

int WINAPI GetTextCharacterExtra(HDC hdc) {
    ApiCall call("GetTextCharacterExtra", [&] { return fmt::handle(hdc); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // The same error value as in SetTextCharacterExtra, so that a bad context can be told from a
    // spacing of 0.
    if (!dc) return call.returns(0x8000, fmt::integer(0x8000));
    return call.returns(dc->char_extra, fmt::integer(dc->char_extra));
}
