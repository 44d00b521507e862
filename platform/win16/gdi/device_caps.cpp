// GetDeviceCaps: what the display driver tells programs of the VGA screen (16 colours in four
// planes of one bit, 96 pixels to the logical inch, square pixels) and of what it draws itself.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "screen.h"
#include "trace_format.h"

using namespace win16;

namespace {

#define N(x) fmt::Name{std::uint32_t(x), #x}
constexpr fmt::Name kDeviceCaps[] = {
    N(DRIVERVERSION), N(TECHNOLOGY),  N(HORZSIZE),   N(VERTSIZE),      N(HORZRES),    N(VERTRES),
    N(BITSPIXEL),     N(PLANES),      N(NUMBRUSHES), N(NUMPENS),       N(NUMMARKERS), N(NUMFONTS),
    N(NUMCOLORS),     N(PDEVICESIZE), N(CURVECAPS),  N(LINECAPS),      N(POLYGONALCAPS), N(TEXTCAPS),
    N(CLIPCAPS),      N(RASTERCAPS),  N(ASPECTX),    N(ASPECTY),       N(ASPECTXY),   N(LOGPIXELSX),
    N(LOGPIXELSY),    N(SIZEPALETTE), N(NUMRESERVED), N(COLORRES),
};
#undef N

// The screen's answers; 0 for an index no device answers.
int display_cap(int index) {
    const Screen& s = Screen::get();
    switch (index) {
        case DRIVERVERSION: return 0x030A;
        case TECHNOLOGY: return DT_RASDISPLAY;
        case HORZSIZE: return s.width() * 208 / 640;   // millimetres of the 640-pixel width
        case VERTSIZE: return s.height() * 156 / 480;
        case HORZRES: return s.width();
        case VERTRES: return s.height();
        case BITSPIXEL: return 1;
        case PLANES: return 4;
        case NUMBRUSHES: return -1;  // dithered brushes: more than can be counted
        case NUMPENS: return 80;     // 16 colours in 5 styles
        case NUMMARKERS: return 0;
        case NUMFONTS: return 0;     // the driver has no fonts of its own; GDI's are raster fonts
        case NUMCOLORS: return 16;
        case PDEVICESIZE: return 0x23;
        case CURVECAPS: return CC_NONE;     // GDI draws every curve as lines and scans
        case LINECAPS: return LC_POLYLINE | LC_STYLED;
        case POLYGONALCAPS: return PC_SCANLINE;
        case TEXTCAPS: return TC_CP_STROKE | TC_RA_ABLE;
        case CLIPCAPS: return CP_RECTANGLE;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_SAVEBITMAP | RC_DI_BITMAP | RC_DIBTODEV |
                   RC_BIGFONT | RC_OP_DX_OUTPUT;
        case ASPECTX: return 36;
        case ASPECTY: return 36;
        case ASPECTXY: return 51;
        case LOGPIXELSX: return 96;
        case LOGPIXELSY: return 96;
        case SIZEPALETTE: return 0;  // no palette device: RC_PALETTE is not set
        case NUMRESERVED: return 0;
        case COLORRES: return 0;
        default: return 0;
    }
}

// A printer context's answers: its technology and its page (the printable area in dots, its size
// in millimetres, its dots per inch), from the setup it was made with; 0 for the rest.
int printer_cap(const DeviceContext& dc, int index) {
    if (index == TECHNOLOGY) return DT_RASPRINTER;
    if (!dc.job) return 0;
    const PageGeometry& page = dc.job->page();
    const auto millimetres = [&](int dots) { return (dots * 254 + page.dots_per_inch * 5) / (page.dots_per_inch * 10); };
    switch (index) {
        case HORZRES: return page.printable_width;
        case VERTRES: return page.printable_height;
        case HORZSIZE: return millimetres(page.printable_width);
        case VERTSIZE: return millimetres(page.printable_height);
        case LOGPIXELSX:
        case LOGPIXELSY: return page.dots_per_inch;
        default: return 0;
    }
}

}  // namespace

int WINAPI GetDeviceCaps(HDC hdc, int nIndex) {
    ApiCall call("GetDeviceCaps", [&] { return fmt::handle(hdc) + ", " + fmt::named(std::uint32_t(nIndex), kDeviceCaps); });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc) return call.returns(0, "0");
    int v = dc->kind() == DeviceContext::Kind::Printer ? printer_cap(*dc, nIndex) : display_cap(nIndex);
    return call.returns(v, fmt::integer(v));
}
