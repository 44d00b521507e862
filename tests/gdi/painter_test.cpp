// The painter (tests/gdi/painter): GDI's objects, figures and their pixel rules, every ROP2, the
// mapping modes, bitmaps and memory contexts with the raster operations, regions and clipping.
// The painter reads back what it drew with GetPixel, so most answers are in the trace; snapshot
// probes look at what only the picture shows (dashes, dithers, hatches, wide pens).
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// The painter built and run once for the whole suite: one session paints everything.
const SessionResult& painted() {
    static const SessionResult result = [] {
        auto folder = std::make_shared<ScratchFolder>();
        for (const auto& entry : fs::directory_iterator(PAINTER_DIR))
            fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
        SessionResult built = run_session({.program = "wincc", .args = {"PAINTER.C", "PAINTER.DEF"}, .direct = true,
                                           .folder = folder});
        EXPECT_EQ(built.status, 0) << built.err;
        return run_session({.program = "./painter", .script = "snapshot painter.png\nclose\n", .folder = folder});
    }();
    return result;
}

// A call on a device context, whatever its handle: `rest` is the line after the handle's ", ", or
// after the handle itself when it starts with ')'.
LineMatch on_dc(const std::string& call, const std::string& rest) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    const std::string tail = std::regex_replace(rest, special, R"(\$&)");
    return LineMatch::regex("^" + call + "\\(0x[0-9A-F]{4}" + (rest.starts_with(")") ? "" : ", ") + tail);
}

TEST(Painter, PensBrushesAndTheirRecords) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        "CreatePen(PS_SOLID, 1, 0x00FF0000) = 0x",
        "CreatePen(PS_INSIDEFRAME, 1, 0x00FF0000) = 0x",
        "CreatePen(7, 1, 0x00000000) = NULL",
        LineMatch::regex("^GetObject\\(0x[0-9A-F]{4}, 10, &buffer\\) = 10, \\{lopnStyle=PS_DASH, lopnWidth=\\{x=3, y=0\\}, lopnColor=0x000000FF\\}$"),
        "CreatePenIndirect({lopnStyle=PS_DOT, lopnWidth={x=3, y=0}, lopnColor=0x000000FF}) = 0x",
        "CreateHatchBrush(HS_DIAGCROSS, 0x00000000) = 0x",
        "CreateHatchBrush(6, 0x00000000) = NULL",
        ", 8, &buffer) = 8, {lbStyle=BS_SOLID, lbColor=0x000080FF, lbHatch=0}",
        "CreateBrushIndirect({lbStyle=BS_HATCHED, lbColor=0x000080FF, lbHatch=HS_CROSS}) = 0x",
        ", 14, &buffer) = 14, {bmType=0, bmWidth=8, bmHeight=8, bmWidthBytes=2, bmPlanes=1, bmBitsPixel=1}",
        ", 50, &buffer) = 50, {lfHeight=16, lfWidth=7, lfWeight=700, lfFaceName=\"System\"}",
        // A short buffer takes the record's first bytes.
        ", 4, &buffer) = 4, {lopnStyle=PS_DASH",
        LineMatch::regex("^CreatePatternBrush\\(0x[0-9A-F]{4}\\) = 0x[0-9A-F]{4}$"),
    }));
}

TEST(Painter, DeletingSelectedAndStockObjects) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    // The pen is selected: DeleteObject fails and the pen stays; selected out, it goes, and a
    // second delete finds nothing. A stock object is never deleted, and deleting one is no error.
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("^SelectObject\\(0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = 0x[0-9A-F]{4}$"),
        LineMatch::regex("^DeleteObject\\(0x[0-9A-F]{4}\\) = 0$"),
        LineMatch::regex("^SelectObject\\(0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = 0x[0-9A-F]{4}$"),
        LineMatch::regex("^DeleteObject\\(0x[0-9A-F]{4}\\) = 1$"),
        LineMatch::regex("^DeleteObject\\(0x[0-9A-F]{4}\\) = 0$"),
        "GetStockObject(BLACK_PEN) = 0x",
        LineMatch::regex("^DeleteObject\\(0x[0-9A-F]{4}\\) = 1$"),
        "GetStockObject(NULL_PEN) = 0x",
        "GetStockObject(9) = NULL",
        "GetStockObject(SYSTEM_FIXED_FONT) = 0x",
        on_dc("GetNearestColor", "0x000A0AFA) = 0x000000FF"),
        on_dc("GetNearestColor", "0x00646464) = 0x00808080"),
        on_dc("SetBrushOrg", "3, 5) = {x=0, y=0}"),
        on_dc("GetBrushOrg", ") = {x=3, y=5}"),
        "GetStockObject(GRAY_BRUSH) = 0x", LineMatch::regex("^UnrealizeObject\\(0x[0-9A-F]{4}\\) = 1$"),
        "GetStockObject(BLACK_PEN) = 0x", LineMatch::regex("^UnrealizeObject\\(0x[0-9A-F]{4}\\) = 0$"),
    }));
}

TEST(Painter, EveryRop2OfAGreenPenOverDarkYellow) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    // Green is palette index 1010, dark yellow 0110: each mode's truth table on those bits.
    const struct {
        const char* mode;
        const char* result;
    } table[] = {
        {"R2_BLACK", "0x00000000"},      {"R2_NOTMERGEPEN", "0x00800000"}, {"R2_MASKNOTPEN", "0x00000080"},
        {"R2_NOTCOPYPEN", "0x00800080"}, {"R2_MASKPENNOT", "0x00808080"},  {"R2_NOT", "0x00FF0000"},
        {"R2_XORPEN", "0x000000FF"},     {"R2_NOTMASKPEN", "0x00FF00FF"},  {"R2_MASKPEN", "0x00008000"},
        {"R2_NOTXORPEN", "0x00808000"},  {"R2_NOP", "0x00008080"},         {"R2_MERGENOTPEN", "0x00C0C0C0"},
        {"R2_COPYPEN", "0x0000FF00"},    {"R2_MERGEPENNOT", "0x00FFFF00"}, {"R2_MERGEPEN", "0x0000FFFF"},
        {"R2_WHITE", "0x00FFFFFF"},
    };
    std::vector<LineMatch> expected;
    for (int i = 0; i < 16; ++i) {
        const std::string x = std::to_string(301 + i);
        expected.push_back(on_dc("SetROP2", std::string(table[i].mode) + ") = "));
        expected.push_back(on_dc("GetPixel", x + ", 200) = " + table[i].result));
    }
    EXPECT_TRUE(r.trace.in_order(expected));
}

TEST(Painter, FiguresLeaveOutTheirRightAndBottomEdges) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        on_dc("GetPixel", "10, 10) = 0x00000000"), on_dc("GetPixel", "19, 19) = 0x00000000"),
        on_dc("GetPixel", "20, 20) = 0x00FFFFFF"), on_dc("GetPixel", "15, 15) = 0x00FFFFFF"),
        // With the null pen the interior is a pixel smaller still.
        on_dc("GetPixel", "38, 18) = 0x00000000"), on_dc("GetPixel", "39, 19) = 0x00FFFFFF"),
        // A line leaves out its last point, which becomes the current position.
        on_dc("GetPixel", "59, 10) = 0x00000000"), on_dc("GetPixel", "60, 10) = 0x00FFFFFF"),
        on_dc("GetCurrentPosition", ") = {x=60, y=10}"),
        // The ellipse touches its box's left side at mid-height, not its corner.
        on_dc("GetPixel", "70, 25) = 0x00000000"), on_dc("GetPixel", "70, 10) = 0x00FFFFFF"),
        // The star's middle: outside with ALTERNATE, inside with WINDING.
        on_dc("GetPixel", "60, 250) = 0x00FFFFFF"), on_dc("SetPolyFillMode", "WINDING) = ALTERNATE"),
        on_dc("GetPixel", "60, 250) = 0x00800000"),
        // SetPixel gives the colour it could set.
        on_dc("SetPixel", "6, 150, 0x000A0AFA) = 0x000000FF"),
        // FloodFill stops at the black border; a start on the border fills nothing.
        on_dc("FloodFill", "130, 140, 0x00000000) = 1"), on_dc("GetPixel", "130, 140) = 0x00C0C0C0"),
        on_dc("GetPixel", "119, 140) = 0x00FFFFFF"),
        on_dc("ExtFloodFill", "130, 140, 0x00C0C0C0, FLOODFILLSURFACE) = 1"),
        on_dc("FloodFill", "120, 130, 0x00000000) = 0"),
        // LineDDA calls back for every point but the last.
        "LineDDA(0, 0, 4, 2, LineProc, 0x00000007) {", "LineProc(0, 0, 0x00000007)", "LineProc(1, 0, 0x00000007)",
        "LineProc(2, 1, 0x00000007)", "LineProc(3, 1, 0x00000007)", "}",
    }));
    EXPECT_EQ(r.trace.find("LineProc(4, 2"), npos);
}

TEST(Painter, WherePointsLandInEveryMappingMode) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    // (100, 100) logical, the display's 208 by 156 millimetres for 640 by 480 pixels; y runs up
    // in every fixed mode but MM_TEXT; the scaled modes keep the extents they were given.
    const struct {
        const char* mode;
        const char* window;
        const char* viewport;
        const char* point;
    } table[] = {
        {"MM_TEXT", "{cx=1, cy=1}", "{cx=1, cy=1}", "{x=100, y=100}"},
        {"MM_LOMETRIC", "{cx=2080, cy=1560}", "{cx=640, cy=-480}", "{x=31, y=-31}"},
        {"MM_HIMETRIC", "{cx=20800, cy=15600}", "{cx=640, cy=-480}", "{x=3, y=-3}"},
        {"MM_LOENGLISH", "{cx=819, cy=614}", "{cx=640, cy=-480}", "{x=78, y=-78}"},
        {"MM_HIENGLISH", "{cx=8189, cy=6142}", "{cx=640, cy=-480}", "{x=8, y=-8}"},
        {"MM_TWIPS", "{cx=11792, cy=8844}", "{cx=640, cy=-480}", "{x=5, y=-5}"},
        {"MM_ISOTROPIC", "{cx=11792, cy=8844}", "{cx=640, cy=-480}", "{x=5, y=-5}"},
        {"MM_ANISOTROPIC", "{cx=11792, cy=8844}", "{cx=640, cy=-480}", "{x=5, y=-5}"},
    };
    std::vector<LineMatch> expected;
    for (const auto& row : table) {
        expected.push_back(on_dc("SetMapMode", std::string(row.mode) + ") = "));
        expected.push_back(on_dc("GetWindowExt", std::string(") = ") + row.window));
        expected.push_back(on_dc("GetViewportExt", std::string(") = ") + row.viewport));
        expected.push_back(on_dc("LPtoDP", "{{x=100, y=100}}, 1) = 1, {" + std::string(row.point) + "}"));
    }
    EXPECT_TRUE(r.trace.in_order(expected));
    EXPECT_TRUE(r.trace.in_order({
        // MM_ISOTROPIC shrinks the viewport so that a unit is as long across as down.
        on_dc("SetWindowExt", "1000, 1000) = {cx=11792, cy=8844}"),
        on_dc("SetViewportExt", "400, -200) = {cx=480, cy=-480}"),
        on_dc("SetMapMode", "MM_ANISOTROPIC) = MM_ISOTROPIC"),
        on_dc("SetViewportExt", "400, -200) = {cx=200, cy=-200}"),
        on_dc("ScaleViewportExt", "1, 2, 3, 1) = {cx=400, cy=-200}"),
        on_dc("ScaleWindowExt", "1, 0, 1, 1) = 0"),
        on_dc("SetWindowExt", "0, 10) = 0"),
        // MM_TEXT keeps its extents.
        on_dc("SetWindowExt", "50, 50) = {cx=1, cy=1}"),
        on_dc("OffsetWindowOrg", "0, -2) = {x=-400, y=-10}"),
        // The window origin moves the rectangle: its corner lands on (400, 12).
        on_dc("GetPixel", "400, 12) = 0x00000000"),
        on_dc("DPtoLP", "{{x=450, y=30}}, 1) = 1, {{x=0, y=98}}"),
        // MM_LOMETRIC's (0, 0, 100, 100) from a viewport origin of (450, 60): 31 pixels up and right.
        on_dc("GetPixel", "450, 60) = 0x00FFFFFF"),
        on_dc("GetPixel", "479, 31) = 0x00FFFFFF"),
        on_dc("GetPixel", "480, 30) = 0x00000000"),
    }));
}

TEST(Painter, BitmapsMemoryContextsAndRasterOperations) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("^CreateCompatibleDC\\(0x[0-9A-F]{4}\\) = 0x[0-9A-F]{4}$"),
        on_dc("GetPixel", "0, 0) = 0x00FFFFFF"), on_dc("GetPixel", "4, 0) = 0x00000000"),
        ", 16, &bits) = 4, \"\\xF0\\x0F\\xAAU\"",
        // A bitmap goes into a memory context only, and into one at a time.
        LineMatch::regex("^SelectObject\\(0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = NULL$"),
        LineMatch::regex("^DeleteObject\\(0x[0-9A-F]{4}\\) = 0$"),
        // Monochrome to colour: 1 bits in the background colour, 0 bits in the text colour.
        on_dc("GetPixel", "400, 200) = 0x00FF0000"), on_dc("GetPixel", "404, 200) = 0x000000FF"),
        // The compatible bitmap of a fresh memory context is monochrome, of the screen's 4 planes.
        "bmWidth=8, bmHeight=8, bmWidthBytes=2, bmPlanes=1, bmBitsPixel=1}",
        "bmWidth=4, bmHeight=1, bmWidthBytes=2, bmPlanes=4, bmBitsPixel=1}",
        ", 8, &bits) = 8",
        // Plane n holds bit n of the colour's index.
        on_dc("GetPixel", "0, 0) = 0x00FFFF00"), on_dc("GetPixel", "1, 0) = 0x00800000"),
        on_dc("GetPixel", "2, 0) = 0x00008000"), on_dc("GetPixel", "3, 0) = 0x00000000"),
        ", 16, &bits) = 8, \"\\xC0\\0\\xA0\\0\\0\\0\\x80\\0\"",
        // Over white: SRCCOPY, NOTSRCCOPY, SRCAND, SRCINVERT, SRCERASE and DSxn of cyan.
        on_dc("GetPixel", "400, 210) = 0x00FFFF00"), on_dc("GetPixel", "400, 211) = 0x00000080"),
        on_dc("GetPixel", "400, 212) = 0x00FFFF00"), on_dc("GetPixel", "400, 213) = 0x00000080"),
        on_dc("GetPixel", "400, 214) = 0x00000000"), on_dc("GetPixel", "400, 215) = 0x00FFFF00"),
        on_dc("GetPixel", "401, 210) = 0x00800000"), on_dc("GetPixel", "401, 211) = 0x0000FFFF"),
        on_dc("GetPixel", "402, 212) = 0x00008000"),
        on_dc("GetPixel", "400, 216) = 0x00000000"),
        // PatBlt takes no source.
        on_dc("PatBlt", "400, 217, 4, 1, SRCCOPY) = 0"),
        // Stretched twice across and four times down; mirrored by a negative width.
        on_dc("GetPixel", "401, 223) = 0x00FFFF00"), on_dc("GetPixel", "402, 223) = 0x00800000"),
        on_dc("GetPixel", "419, 220) = 0x00FFFF00"),
        on_dc("SetStretchBltMode", "COLORONCOLOR) = BLACKONWHITE"),
        // From the screen into the memory context.
        on_dc("GetPixel", "0, 0) = 0x00FF0000"),
        on_dc("BitBlt", "400, 200, 4, 1, NULL, 0, 0, SRCCOPY) = 0"),
        // RestoreDC goes back to a level and drops the states saved after it.
        on_dc("SaveDC", ") = 1"), on_dc("SaveDC", ") = 2"), on_dc("RestoreDC", "1) = 1"), on_dc("GetROP2", ") = R2_COPYPEN"),
        on_dc("GetMapMode", ") = MM_TEXT"), on_dc("RestoreDC", "-1) = 0"),
        on_dc("DeleteDC", ") = 1"), on_dc("DeleteDC", ") = 0"),
    }));
}

TEST(Painter, RegionsClippingAndTheUpdateRegion) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        ", RGN_AND) = SIMPLEREGION", ") = SIMPLEREGION, {left=10, top=10, right=20, bottom=20}",
        ", RGN_OR) = COMPLEXREGION", ", RGN_XOR) = COMPLEXREGION", ", 15, 15) = 0", ", RGN_DIFF) = COMPLEXREGION",
        ", NULL, RGN_COPY) = SIMPLEREGION", ") = 1", ", 9) = ERROR",
        on_dc("GetClipBox", "&RECT) = SIMPLEREGION, {left=500, top=100, right=520, bottom=120}"),
        on_dc("IntersectClipRect", "505, 100, 520, 120) = SIMPLEREGION"),
        on_dc("ExcludeClipRect", "510, 110, 515, 115) = COMPLEXREGION"),
        on_dc("PtVisible", "512, 112) = 0"), on_dc("PtVisible", "506, 101) = 1"), on_dc("PtVisible", "502, 101) = 0"),
        // FillRect over the clip region fills only inside it; GetPixel outside it answers -1.
        on_dc("GetPixel", "506, 101) = 0x00000000"), on_dc("GetPixel", "512, 112) = 0xFFFFFFFF"),
        on_dc("SelectClipRgn", "NULL) = SIMPLEREGION"), on_dc("GetPixel", "502, 101) = 0x00FFFFFF"),
        // The screen's contexts: GetDC(NULL), CreateDC("DISPLAY"), which ReleaseDC does not take;
        // an information context draws nothing; no printer driver is GDI's own.
        "GetDC(NULL) = 0x", LineMatch::regex("^GetPixel\\(0x[0-9A-F]{4}, 0, 0\\) = 0x00000000$"),
        "CreateDC(\"DISPLAY\", NULL, NULL, NULL) = 0x", ", HORZRES) = 640",
        LineMatch::regex("^ReleaseDC\\(NULL, 0x[0-9A-F]{4}\\) = 0$"), LineMatch::regex("^DeleteDC\\(0x[0-9A-F]{4}\\) = 1$"),
        "CreateIC(\"DISPLAY\", NULL, NULL, NULL) = 0x", ", 0, 0, 10, 10) = 0",
        "CreateDC(\"EPSON9\", NULL, NULL, NULL) = NULL",
        LineMatch::regex("^GetWindowDC\\(0x[0-9A-F]{4}\\) = 0x[0-9A-F]{4}$"),
        // The update region, given and taken as regions.
        ", &RECT, 0) = 1, {left=10, top=10, right=30, bottom=30}", ", 0) = SIMPLEREGION",
        ", &RECT, 0) = 0, {left=0, top=0, right=0, bottom=0}",
    }));
}

TEST(Painter, FiguresFarLargerThanTheScreenAreDrawnAsFarAsTheyShow) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    // Logical units of 32767 pixels, a pen 30000 units wide, blits of 60000 pixels a side: each
    // call draws what falls on the 32 by 32 bitmap and returns.
    EXPECT_TRUE(r.trace.in_order({
        on_dc("SetViewportExt", "32767, 32767) = {cx=1, cy=1}"),
        on_dc("Rectangle", "-30000, -30000, 30000, 30000) = 1"),
        on_dc("Ellipse", "-30000, -30000, 30000, 30000) = 1"),
        on_dc("Polygon", "{{x=-30000, y=-30000}, {x=30000, y=0}, {x=0, y=30000}}, 3) = 1"),
        on_dc("LineTo", "30000, 29000) = 1"),
        on_dc("LineTo", "-30000, 30000) = 1"),
        on_dc("StretchBlt", "-30000, -30000, 60000, 60000"),
        on_dc("StretchBlt", "0, 0, 32, 32"),
        on_dc("GetPixel", "16, 16) = 0x00000000"),
    }));
}

TEST(Painter, PensDithersAndHatchesAsTheScreenShowsThem) {
    const SessionResult& r = painted();
    ASSERT_EQ(r.status, 0) << r.err;
    Snapshot shot = r.snapshot("painter.png");
    // The client area starts at (4, 23).
    auto at = [&](int x, int y) { return shot.at(4 + x, 23 + y); };
    // PS_DASH: 18 pixels on, 6 off, the gaps in the background colour (white) with OPAQUE.
    for (int x = 10; x < 28; ++x) EXPECT_EQ(at(x, 60), win16::vga::black) << x;
    for (int x = 28; x < 34; ++x) EXPECT_EQ(at(x, 60), win16::vga::white) << x;
    EXPECT_EQ(at(34, 60), win16::vga::black);
    // PS_DOT: 3 on, 3 off.
    EXPECT_EQ(shot.count({4 + 10, 23 + 64, 4 + 22, 23 + 65}, win16::vga::black), 6);
    // Orange dithered from red and yellow in an 8 by 8 pattern; the hatch in blue on white.
    const win16::Box orange{4 + 10, 23 + 70, 4 + 50, 23 + 110};
    EXPECT_GT(shot.count(orange, win16::vga::red), 400);
    EXPECT_GT(shot.count(orange, win16::vga::yellow), 400);
    EXPECT_EQ(shot.count(orange, win16::vga::red) + shot.count(orange, win16::vga::yellow), 1600);
    const win16::Box cross{4 + 60, 23 + 70, 4 + 100, 23 + 110};
    EXPECT_EQ(shot.count(cross, win16::vga::blue), 40 * 5 + 40 * 5 - 25);
    // The wide pen: 5 pixels across the line (a slope of 1/2), so 5 / cos(26.6 degrees) down.
    const long down = shot.count({4 + 220, 23 + 80, 4 + 221, 23 + 100}, win16::vga::red);
    EXPECT_GE(down, 5);
    EXPECT_LE(down, 6);
}

}  // namespace
