// The measurer (tests/gdi/measure): rectangle arithmetic, every SM_, COLOR_ and device
// capability of the VGA display, and SetSysColors repainting a window whose class brush is
// COLOR_WINDOW + 1.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// The measurer built by wincc in a scratch folder, run with the script.
SessionResult run_measure(const std::string& script) {
    // Both sessions below run in this one folder, so the second finds the program the first one
    // built there.
    auto folder = std::make_shared<ScratchFolder>();
    // The copy is flat and does not descend: copy_file throws on a directory, so MEASURE_DIR must
    // hold plain files only.
    for (const auto& entry : fs::directory_iterator(MEASURE_DIR))
        fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult built = run_session({.program = "wincc", .args = {"MEASURE.C", "MEASURE.DEF"}, .direct = true,
                                       .folder = folder});
    // EXPECT is used because an ASSERT needs a function returning void. A failed build is recorded
    // with the compiler's messages, and the run below is still attempted, so look at this failure
    // first.
    EXPECT_EQ(built.status, 0) << built.err;
    return run_session({.program = "./measure", .script = script, .folder = folder});
}

// Two overlapping rectangles and an empty one are carried through the calls. The strings must
// match the trace's spelling exactly, spaces included.
TEST(Rectangles, ArithmeticAsWindowsDoesIt) {
    SessionResult r = run_measure("close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // b is a moved by (50, 25): 10 + 50 = 60, 20 + 25 = 45, 110 + 50 = 160 and 70 + 25 = 95.
    // Change one and the other must follow, as must the intersection and union written out below.
    const std::string a = "{left=10, top=20, right=110, bottom=70}";
    const std::string b = "{left=60, top=45, right=160, bottom=95}";
    const std::string zero = "{left=0, top=0, right=0, bottom=0}";
    // The intersection takes the larger left and top (60, 45) and the smaller right and bottom
    // (110, 70); the union does the reverse. Inflating by (-5, 10) moves left to 10 + 5 = 15 and
    // right to 160 - 5 = 155, but top to 20 - 10 = 10 and bottom to 95 + 10 = 105.
    EXPECT_TRUE(r.trace.in_order({
        "SetRect(&RECT, 10, 20, 110, 70) = " + a,
        "CopyRect(&RECT, " + a + ") = " + a,
        "EqualRect(" + a + ", " + a + ") = 1",
        "OffsetRect(" + a + ", 50, 25) = " + b,
        "EqualRect(" + a + ", " + b + ") = 0",
        "IntersectRect(&RECT, " + a + ", " + b + ") = 1, {left=60, top=45, right=110, bottom=70}",
        "UnionRect(&RECT, " + a + ", " + b + ") = 1, {left=10, top=20, right=160, bottom=95}",
        "InflateRect({left=10, top=20, right=160, bottom=95}, -5, 10) = {left=15, top=10, right=155, bottom=105}",
        // The right and bottom edges lie outside.
        "PtInRect(" + a + ", {x=10, y=20}) = 1",
        "PtInRect(" + a + ", {x=110, y=20}) = 0",
        "OffsetRect(" + b + ", 500, 0) = {left=560, top=45, right=660, bottom=95}",
        "IntersectRect(&RECT, " + a + ", {left=560, top=45, right=660, bottom=95}) = 0, " + zero,
        "SetRectEmpty(&RECT) = " + zero,
        "IsRectEmpty(" + zero + ") = 1",
        "IsRectEmpty(" + a + ") = 0",
        // An empty rectangle adds nothing to a union; two empty ones make the empty rectangle.
        "UnionRect(&RECT, " + a + ", " + zero + ") = 1, " + a,
        "IsRectEmpty({left=5, top=5, right=5, bottom=50}) = 1",
        "UnionRect(&RECT, {left=5, top=5, right=5, bottom=50}, {left=5, top=5, right=5, bottom=50}) = 0, " + zero,
        "IsRectEmpty(NULL) = 1",
    }));
    // A rectangle that cannot be written is left alone, and the session goes on.
    EXPECT_NE(r.trace.find(LineMatch::regex("^SetRect\\(NULL, 1, 2, 3, 4\\)$")), npos);
}

TEST(Metrics, EverySystemMetricColourAndCapabilityOfTheVgaDisplay) {
    SessionResult r = run_measure("close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each entry is the tail of a trace line, from the constant's name to the result. The entries
    // stand in the order the program asks for them, so a new one must go in at its place. Indices
    // 24 to 27 appear in the trace as bare numbers.
    const char* metrics[] = {
        "SM_CXSCREEN) = 640", "SM_CYSCREEN) = 480", "SM_CXVSCROLL) = 17", "SM_CYHSCROLL) = 17",
        "SM_CYCAPTION) = 20", "SM_CXBORDER) = 1", "SM_CYBORDER) = 1", "SM_CXDLGFRAME) = 4",
        "SM_CYDLGFRAME) = 4", "SM_CYVTHUMB) = 17", "SM_CXHTHUMB) = 17", "SM_CXICON) = 32",
        "SM_CYICON) = 32", "SM_CXCURSOR) = 32", "SM_CYCURSOR) = 32", "SM_CYMENU) = 18",
        "SM_CXFULLSCREEN) = 640", "SM_CYFULLSCREEN) = 461", "SM_CYKANJIWINDOW) = 0", "SM_MOUSEPRESENT) = 1",
        "SM_CYVSCROLL) = 17", "SM_CXHSCROLL) = 17", "SM_DEBUG) = 0", "SM_SWAPBUTTON) = 0",
        "24) = 0", "25) = 0", "26) = 0", "27) = 0",
        "SM_CXMIN) = 100", "SM_CYMIN) = 27", "SM_CXSIZE) = 18", "SM_CYSIZE) = 18",
        "SM_CXFRAME) = 4", "SM_CYFRAME) = 4", "SM_CXMINTRACK) = 100", "SM_CYMINTRACK) = 27",
        "SM_CXDOUBLECLK) = 4", "SM_CYDOUBLECLK) = 4", "SM_CXICONSPACING) = 64", "SM_CYICONSPACING) = 64",
        "SM_MENUDROPALIGNMENT) = 0", "SM_PENWINDOWS) = 0", "SM_DBCSENABLED) = 0",
    };
    // Metrics, colours and capabilities collect in one list, so the single check at the end also
    // holds the three groups to their order.
    std::vector<LineMatch> expected;
    for (const char* m : metrics) expected.emplace_back(std::string("GetSystemMetrics(") + m);
    // A COLORREF is 0x00BBGGRR, with red in the low byte: 0x00800000 is dark blue, not dark red.
    const char* colours[] = {
        "COLOR_SCROLLBAR) = 0x00C0C0C0", "COLOR_BACKGROUND) = 0x00C0C0C0", "COLOR_ACTIVECAPTION) = 0x00800000",
        "COLOR_INACTIVECAPTION) = 0x00FFFFFF", "COLOR_MENU) = 0x00FFFFFF", "COLOR_WINDOW) = 0x00FFFFFF",
        "COLOR_WINDOWFRAME) = 0x00000000", "COLOR_MENUTEXT) = 0x00000000", "COLOR_WINDOWTEXT) = 0x00000000",
        "COLOR_CAPTIONTEXT) = 0x00FFFFFF", "COLOR_ACTIVEBORDER) = 0x00C0C0C0", "COLOR_INACTIVEBORDER) = 0x00C0C0C0",
        "COLOR_APPWORKSPACE) = 0x00FFFFFF", "COLOR_HIGHLIGHT) = 0x00800000", "COLOR_HIGHLIGHTTEXT) = 0x00FFFFFF",
        "COLOR_BTNFACE) = 0x00C0C0C0", "COLOR_BTNSHADOW) = 0x00808080", "COLOR_GRAYTEXT) = 0x00808080",
        "COLOR_BTNTEXT) = 0x00000000", "COLOR_INACTIVECAPTIONTEXT) = 0x00000000", "COLOR_BTNHIGHLIGHT) = 0x00FFFFFF",
    };
    for (const char* c : colours) expected.emplace_back(std::string("GetSysColor(") + c);
    // Some values depend on each other: one bit per pixel on 4 planes gives the 16 colours, and
    // ASPECTXY is the diagonal of the two aspects, the root of 36 * 36 + 36 * 36, about 51.
    const char* caps[] = {
        "DRIVERVERSION) = 778", "TECHNOLOGY) = 1", "HORZSIZE) = 208", "VERTSIZE) = 156", "HORZRES) = 640",
        "VERTRES) = 480", "BITSPIXEL) = 1", "PLANES) = 4", "NUMBRUSHES) = -1", "NUMPENS) = 80",
        "NUMMARKERS) = 0", "NUMFONTS) = 0", "NUMCOLORS) = 16", "PDEVICESIZE) = 35", "CURVECAPS) = 0",
        "LINECAPS) = 34", "POLYGONALCAPS) = 8", "TEXTCAPS) = 8196", "CLIPCAPS) = 1", "RASTERCAPS) = 18137",
        "ASPECTX) = 36", "ASPECTY) = 36", "ASPECTXY) = 51", "LOGPIXELSX) = 96", "LOGPIXELSY) = 96",
        "SIZEPALETTE) = 0", "NUMRESERVED) = 0", "COLORRES) = 0",
    };
    for (const char* c : caps) {
        std::string cap = c;
        // The entry becomes part of a regular expression, where a bare ')' would close a group.
        // Only the first one is escaped, so an entry may hold just one and no other special
        // character; without any, replace would throw.
        cap.replace(cap.find(')'), 1, "\\)");
        // The handle differs from run to run, so any four hex digits will do. The closing $ keeps
        // a result of 1 from matching 16 or 18137.
        expected.push_back(LineMatch::regex("^GetDeviceCaps\\(0x[0-9A-F]{4}, " + cap + "$"));
    }
    // A handle that is no device context gets 0.
    expected.emplace_back("GetDeviceCaps(NULL, HORZRES) = 0");
    EXPECT_TRUE(r.trace.in_order(expected));
}

TEST(SystemColours, SetSysColorsTellsTheWindowsAndTheClassBrushFollows) {
    // The click sets off the colour change, so the two snapshots must stay on either side of it.
    SessionResult r = run_measure("snapshot before.png\nclick 200 150\nsnapshot after.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // Starting at the click mark keeps the erasing of the first painting from counting. The erase
    // must also come before the next snapshot mark, or after.png could show the old background.
    EXPECT_TRUE(t.in_order({"# click", "SetSysColors(2, {COLOR_WINDOW, COLOR_HIGHLIGHT}, {0x000000FF, 0x0000FF00}) {",
                            LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_SYSCOLORCHANGE, 0x0000, 0x00000000\\) = 0"),
                            "GetSysColor(COLOR_WINDOW) = 0x000000FF", "WM_ERASEBKGND", "# snapshot"}));
    const win16::Box client{250, 150, 390, 290};  // below and beside the text
    // 0x000000FF, the new COLOR_WINDOW, is pure red; the same box must be wholly white before and
    // wholly red after.
    EXPECT_TRUE(r.snapshot("before.png").all(client, win16::vga::white));
    EXPECT_TRUE(r.snapshot("after.png").all(client, win16::vga::red));
}

TEST(Text, TheSystemFontsMeasuresAndTextPlacedAsAligned) {
    SessionResult r = run_measure("snapshot text.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // SetTextAlign and SetTextCharacterExtra return the previous setting, here the defaults. The
    // second extent is the first plus the extra: 58 + 8 * 4 = 90.
    EXPECT_TRUE(r.trace.in_order({
        "= 1, {tmHeight=16, tmAscent=13, tmDescent=3, tmInternalLeading=3, tmExternalLeading=0, "
                             "tmAveCharWidth=7, tmMaxCharWidth=13, tmWeight=700, tmPitchAndFamily=0x0021, tmCharSet=0}",
        LineMatch::regex("^GetTextExtent\\(0x[0-9A-F]{4}, \"Measured\", 8\\) = \\{cx=58, cy=16\\}$"),
        LineMatch::regex("^GetTextFace\\(0x[0-9A-F]{4}, 32, &buffer\\) = 6, \"System\"$"),
        // A short buffer gets as much of the name as fits before its NUL.
        LineMatch::regex("^GetTextFace\\(0x[0-9A-F]{4}, 4, &buffer\\) = 3, \"Sys\"$"),
        LineMatch::regex("^SetTextAlign\\(0x[0-9A-F]{4}, TA_RIGHT\\|TA_BASELINE\\|TA_NOUPDATECP\\) = "
                         "TA_LEFT\\|TA_TOP\\|TA_NOUPDATECP$"),
        LineMatch::regex("^SetTextCharacterExtra\\(0x[0-9A-F]{4}, 4\\) = 0$"),
        // Four pixels more after each of the eight characters.
        LineMatch::regex("^GetTextExtent\\(0x[0-9A-F]{4}, \"Measured\", 8\\) = \\{cx=90, cy=16\\}$"),
    }));
    // The client area starts at (4, 23). TA_RIGHT | TA_BASELINE at (200, 100): the text ends at
    // x 200 and stands on row 100 ("Measured" has no descenders); the spaced line at (0, 120)
    // reaches as far as its 90 pixels (the last glyph's own blank column and extra inside them).
    Snapshot shot = r.snapshot("text.png");
    // The two boxes share no row, so each line's ink is measured alone: the first line's baseline
    // is at screen row 123, and the second line's cell covers rows 143 to 158.
    const win16::Box aligned = shot.bounds_of(win16::vga::black, {8, 90, 390, 140});
    const win16::Box spaced = shot.bounds_of(win16::vga::black, {4, 141, 390, 170});
    EXPECT_GE(aligned.left, 4 + 200 - 58);
    // The two pixels of slack allow for blank columns at the end of the last glyph's cell.
    EXPECT_GE(aligned.right, 4 + 200 - 2);
    EXPECT_LE(aligned.right, 4 + 200);
    // A box's bottom lies outside it, so the last inked row is screen row 122.
    EXPECT_EQ(aligned.bottom, 23 + 100);
    EXPECT_EQ(spaced.left, 4 + 0 + 1);  // M's first column is blank
    // Without the extra spacing the line would end by 4 + 58 = 62, well short of this bound of 86.
    EXPECT_GT(spaced.right, 4 + 90 - 8);
    EXPECT_LE(spaced.right, 4 + 90);
}

}  // namespace
