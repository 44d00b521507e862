// USER's formatted text: DrawText in a rectangle, and the tabbed text functions (TabbedTextOut,
// GetTabbedTextExtent), laid out by text_layout and drawn through the context.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "drivers/display/font.h"
#include "far_pointers.h"
#include "screen.h"
#include "text_layout.h"
#include "text_trace.h"
#include "trace_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace win16;

namespace {

// Each entry point opens an ApiCall whose lambda formats the arguments, looks up the device
// context, checks the caller's text and pointers, and returns 0 before measuring or drawing if a
// check fails. DrawText breaks its text into TextLine records, then either writes their extent
// back to the rectangle or draws them one below the other. The tabbed pair make a single TextLine
// through expand_tabs, so drawing and measuring share the same width computation. The helpers in
// between serve the argument checks and the trace.
constexpr fmt::Name kFormats[] = {
    {0, "DT_LEFT"}, {DT_CENTER, "DT_CENTER"}, {DT_RIGHT, "DT_RIGHT"}, {DT_VCENTER, "DT_VCENTER"},
    {DT_BOTTOM, "DT_BOTTOM"}, {DT_WORDBREAK, "DT_WORDBREAK"}, {DT_SINGLELINE, "DT_SINGLELINE"},
    {DT_EXPANDTABS, "DT_EXPANDTABS"}, {DT_TABSTOP, "DT_TABSTOP"}, {DT_NOCLIP, "DT_NOCLIP"},
    {DT_EXTERNALLEADING, "DT_EXTERNALLEADING"}, {DT_CALCRECT, "DT_CALCRECT"}, {DT_NOPREFIX, "DT_NOPREFIX"},
    {DT_INTERNAL, "DT_INTERNAL"},
};

// With DT_TABSTOP the high byte is a number (the tab's width in characters), shown as such.
std::string format_name(UINT f) {
    // The high byte is split off before the flag lookup, or a tab width would be named as flags
    // such as DT_NOCLIP. It is shown in place, not shifted down: 0x08C0, a tab width of 8, gives
    // the names for 0xC0 followed by "|0x800".
    if (!(f & DT_TABSTOP) || !HIBYTE(f)) return fmt::flags(f, kFormats);
    char high[16];
    std::snprintf(high, sizeof high, "|0x%X", f & 0xFF00u);
    return fmt::flags(f & 0xFF, kFormats) + high;
}

// The text a call passes: `count` bytes, or up to the NUL for -1 where the call allows it; false
// when it cannot be read.
bool text_of(LPCSTR s, int count, bool nul_ends, std::string_view& out) {
    out = {};
    // A null pointer passes only as an empty text; with any other count, -1 included, the call
    // fails.
    if (!s) return count == 0;
    // DrawText alone passes nul_ends as true. For the tabbed functions -1 falls through to the
    // negative-count test below and is refused.
    if (count == -1 && nul_ends) {
        if (!readable_string(s)) return false;
        out = std::string_view(s);
        return true;
    }
    if (count < 0 || !readable(s, std::size_t(count))) return false;
    out = std::string_view(s, std::size_t(count));
    return true;
}

std::string extent(int cx, int cy) { return "{cx=" + fmt::integer(cx) + ", cy=" + fmt::integer(cy) + "}"; }

}  // namespace

int WINAPI DrawText(HDC hdc, LPCSTR lpsz, int cb, RECT FAR* lprc, UINT fuFormat) {
    ApiCall call("DrawText", [&] {
        return fmt::handle(hdc) + ", " + fmt::counted_text(lpsz, cb) + ", " + fmt::integer(cb) + ", " +
               fmt::rect_at(lprc) + ", " + format_name(fuFormat);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    // DT_TABSTOP's high byte holds no flags: DT_CALCRECT, DT_NOCLIP and the rest are off then.
    const UINT high = (fuFormat & DT_TABSTOP) ? 0 : fuFormat & 0xFF00u;
    const bool calc = high & DT_CALCRECT;
    std::string_view text;
    // The rectangle is read in both modes but written only for DT_CALCRECT, so write access is
    // demanded only then. text_of comes last because it also fills `text`, which nothing uses if
    // an earlier test fails.
    if (call.failing() || !dc || !lprc || !readable(lprc, sizeof *lprc) || (calc && !writable(lprc, sizeof *lprc)) ||
        !text_of(lpsz, cb, true, text))
        return call.returns(0, "0");
    const RealizedFont font = dc->realized_font();
    const int line_height = font.height();  // the display's fonts have no external leading
    const Box box{lprc->left, lprc->top, lprc->right, lprc->bottom};
    const std::vector<TextLine> lines = lay_out_text(text, fuFormat, box.width(), CharWidths(*dc));
    // This is also the result of both modes. It counts lines from the first one's top, so
    // DT_VCENTER and DT_BOTTOM do not change it, and no lines give 0.
    const int height = int(lines.size()) * line_height;
    if (calc) {
        // One line: the rectangle ends with it; several keep their width and reach below the last.
        int widest = 0;
        for (const TextLine& l : lines) widest = std::max(widest, l.width);
        if (lines.size() <= 1) lprc->right = short(box.left + widest);
        lprc->bottom = short(box.top + height);
        return call.returns(height, fmt::integer(height), ", " + fmt::rect(*lprc));
    }
    int y = box.top;
    if (fuFormat & DT_SINGLELINE) {
        // Vertical placement applies to DT_SINGLELINE alone, and DT_VCENTER wins over DT_BOTTOM.
        // With top 10, bottom 50 and a line height of 16, y is 10 + (40 - 16) / 2 = 22. A box
        // lower than the line makes the difference negative, and the line starts above the box.
        if (fuFormat & DT_VCENTER) y = box.top + (box.height() - line_height) / 2;
        else if (fuFormat & DT_BOTTOM) y = box.bottom - line_height;
    }
    // An empty optional means that the rectangle does not clip the text; otherwise both the text
    // and its underlines are held to it.
    std::optional<Box> clip;
    if (!(high & DT_NOCLIP)) clip = box;
    for (const TextLine& l : lines) {
        int x = box.left;
        // DT_CENTER wins over DT_RIGHT. A line wider than the box gets an x left of it in either
        // case, and the clip then decides what shows.
        if (fuFormat & DT_CENTER) x = box.left + (box.width() - l.width) / 2;
        else if (fuFormat & DT_RIGHT) x = box.right - l.width;
        dc->draw_run(x, y, l.text, l.advances, clip);
        // Each mark is an index into the line's text, so its x is found by adding up the advances
        // before it: with advances 7, 6 and 8, mark 2 starts 13 right of x. Summing advances
        // rather than plain character widths keeps the underline under its character when spacing
        // varies.
        for (std::size_t m : l.marked) {
            int at = x;
            for (std::size_t i = 0; i < m; ++i) at += l.advances[i];
            dc->underline(at, at + font.char_width(static_cast<unsigned char>(l.text[m])), y, clip);
        }
        y += line_height;
    }
    return call.returns(height, fmt::integer(height));
}

LONG WINAPI TabbedTextOut(HDC hdc, int xPosStart, int yPosStart, LPCSTR lpszString, int cbString, int cTabStops,
                          int FAR* lpnTabPositions, int nTabOrigin) {
    ApiCall call("TabbedTextOut", [&] {
        return fmt::handle(hdc) + ", " + fmt::integer(xPosStart) + ", " + fmt::integer(yPosStart) + ", " +
               fmt::counted_text(lpszString, cbString) + ", " + fmt::integer(cbString) + ", " + fmt::integer(cTabStops) +
               ", " + fmt::integers(lpnTabPositions, std::max(cTabStops, 0)) + ", " + fmt::integer(nTabOrigin);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    std::string_view text;
    // A negative count is treated as no stops, which also keeps the size computed below from
    // wrapping to a huge number. A null position array is accepted with any count.
    const int stops = std::max(cTabStops, 0);
    if (call.failing() || !dc || !text_of(lpszString, cbString, false, text) ||
        (lpnTabPositions && !readable(lpnTabPositions, sizeof(int) * std::size_t(stops))))
        return call.returns<LONG>(0, "0");
    const CharWidths widths(*dc);
    // Tab gaps depend on where the text begins, which under TA_UPDATECP is the current position
    // and not the argument. The difference from nTabOrigin is what counts: a start of 30 with an
    // origin of 10 expands tabs as for text beginning 20 past the origin. Only the expansion uses
    // this value; text_out still gets the caller's coordinates.
    const int start = (dc->text_align & TA_UPDATECP) ? dc->current_x : xPosStart;
    const TextLine line = expand_tabs(text, start - nTabOrigin,
                                      TabStops::of(stops, lpnTabPositions, widths.average()), widths);
    TextOptions spaced;
    // dx points into line's own vector, so `line` must stay alive and unchanged until text_out
    // returns. Passing the advances makes the drawn spacing match the width returned.
    spaced.dx = line.advances.data();
    dc->text_out(xPosStart, yPosStart, line.text, spaced);
    const int height = dc->realized_font().height();
    // Width goes in the low word and height in the high word: 120 by 16 gives 0x00100078.
    return call.returns<LONG>(MAKELONG(line.width, height), extent(line.width, height));
}

DWORD WINAPI GetTabbedTextExtent(HDC hdc, LPCSTR lpszString, int cbString, int cTabStops, int FAR* lpnTabPositions) {
    ApiCall call("GetTabbedTextExtent", [&] {
        return fmt::handle(hdc) + ", " + fmt::counted_text(lpszString, cbString) + ", " + fmt::integer(cbString) + ", " +
               fmt::integer(cTabStops) + ", " + fmt::integers(lpnTabPositions, std::max(cTabStops, 0));
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    std::string_view text;
    const int stops = std::max(cTabStops, 0);
    if (!dc || !text_of(lpszString, cbString, false, text) ||
        (lpnTabPositions && !readable(lpnTabPositions, sizeof(int) * std::size_t(stops))))
        return call.returns<DWORD>(0, "0");
    const CharWidths widths(*dc);
    // The text is measured as if it began at the tab origin. TabbedTextOut can report another
    // width for the same string when its start and nTabOrigin differ, since the first tab then has
    // a different distance to cover.
    const TextLine line = expand_tabs(text, 0, TabStops::of(stops, lpnTabPositions, widths.average()), widths);
    const int height = dc->realized_font().height();
    return call.returns<DWORD>(DWORD(MAKELONG(line.width, height)), extent(line.width, height));
}
