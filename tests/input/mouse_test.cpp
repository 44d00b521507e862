// The mouse, asked for by a drawer of the period (drawer/DRAWER.C): a drag captured beyond the
// window's edges, the cursor functions, the buttons swapped and double clicks; and the script's
// `drag`.
#include "input_programs.h"

namespace {

using namespace win16::test;

TEST(Mouse, ACapturedDragGoesOnBeyondTheWindowInNegativeClientCoordinates) {
    auto folder = built_program("drawer", "DRAWER.C");
    SessionResult r = run_session({.program = "./drawer", .script = "drag 100 100 20 20\ndrag right 100 100 20 20\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t drag = t.command("drag 100 100 20 20"), right = t.command("drag right 100 100 20 20");
    ASSERT_NE(right, npos);
    // The client area starts at 44, 63: the drag ends at -24, -43 in it, and every move on the
    // way (one each 16 pixels) reaches the window with the button's flag.
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_LBUTTONDOWN, 0x0001, 0x00250038)", "SetCapture(0x0F34) = NULL",
                            "LoadCursor(NULL, IDC_CROSS) = 0x0F2C",
                            // the class's cursor, which DefWindowProc set for WM_SETCURSOR
                            "SetCursor(0x0F2C) = 0x0F26",
                            "WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0001, 0x00150028)", "WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0001, 0xFFF50008)",
                            "WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0001, 0xFFD5FFE8)", "WNDPROC(0x0F34, WM_LBUTTONUP, 0x0000, 0xFFD5FFE8)",
                            "ReleaseCapture()", LineMatch::regex("^TextOut\\(0x[0-9A-F]{4}, 10, 10, \"from 56,37 to -24,-43\", 21\\) = 1$")},
                           drag, right));
    EXPECT_EQ(t.wndproc("WM_MOUSEMOVE", drag, right).size(), 6u);
    // Without a capture the window hears nothing once the mouse has left it, the release included.
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0002, 0x00150028)", "WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0002, 0x00050018)",
                            "WNDPROC(0x0F34, WM_NCMOUSEMOVE, 0x0003, 0x00340034)"},
                           right));
    EXPECT_EQ(t.wndproc("WM_RBUTTONUP", right).size(), 0u);
}

TEST(Mouse, TheCursorShowsByCountMovesAndStaysInsideItsClip) {
    auto folder = built_program("drawer", "DRAWER.C");
    SessionResult r = run_session({.program = "./drawer", .script = "click right 100 100\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"ShowCursor(0) = -1", "ShowCursor(1) = 0", "SetCursorPos(320, 240)", "GetCursorPos(&POINT) = {x=320, y=240}",
                            "ClipCursor({left=44, top=63, right=336, bottom=236})", "SetCursorPos(0, 0)",
                            "GetCursorPos(&POINT) = {x=44, y=63}", "GetClipCursor(&RECT) = {left=44, top=63, right=336, bottom=236}",
                            "ClipCursor(NULL)", "GetClipCursor(&RECT) = {left=0, top=0, right=640, bottom=480}",
                            "GetDoubleClickTime() = 500",
                            // the cursor set into the window's corner moved the mouse there
                            "WNDPROC(0x0F34, WM_MOUSEMOVE, 0x0000, 0x00000000)"},
                           t.command("click right 100 100")));
}

TEST(Mouse, SwappedButtonsAndDoubleClicksOfAClassThatAsks) {
    auto folder = built_program("drawer", "DRAWER.C");
    SessionResult r = run_session(
        {.program = "./drawer", .script = "type s\nclick 150 100\ntype s\ndblclick 120 120\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t click = t.command("click 150 100"), dbl = t.command("dblclick 120 120");
    ASSERT_NE(dbl, npos);
    EXPECT_TRUE(t.in_order({"SwapMouseButton(1) = 0", "# click 150 100", "WNDPROC(0x0F34, WM_RBUTTONDOWN, 0x0002, ",
                            "WNDPROC(0x0F34, WM_RBUTTONUP, 0x0000, ", "SwapMouseButton(0) = 1"}));
    EXPECT_EQ(t.wndproc("WM_LBUTTONDOWN", click, dbl).size(), 0u);
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_LBUTTONDOWN, 0x0001, 0x0039004C)", "WNDPROC(0x0F34, WM_LBUTTONUP, 0x0000, ",
                            "WNDPROC(0x0F34, WM_LBUTTONDBLCLK, 0x0001, 0x0039004C)", "WNDPROC(0x0F34, WM_LBUTTONUP, 0x0000, "},
                           dbl));
}

TEST(Mouse, DragTakesTwoPointsOnTheScreen) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"drag 1 2 3", "drag takes [left|right] X1 Y1 X2 Y2, each from -32768 to 32767"},
        {"drag middle 1 2 3 4", "drag takes [left|right] X1 Y1 X2 Y2, each from -32768 to 32767"},
        {"drag 10 10 700 10", "the point 700, 10 is off the screen"},
    };
    for (const Case& c : cases) {
        SessionResult r = run_session({.script = std::string(c.line) + "\n"});
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.line << ": " << r.err;
    }
}

}  // namespace
