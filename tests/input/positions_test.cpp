// The places of windows, changed by a program of the period (places/PLACES.C): two overlapping
// panes in a main window and a second window of its own, moved, restacked, hidden, given another
// parent, enumerated, activated, minimized and restored, one typed letter each.
#include "input_programs.h"

namespace {

using namespace win16::test;

// The session for one letter, and the trace from its command on.
struct Letter {
    SessionResult r;
    std::size_t from;
};

Letter after_letter(const std::shared_ptr<ScratchFolder>& folder, char letter) {
    std::string command = std::string("type ") + letter;
    Letter l{run_session({.program = "./places", .script = command + "\nclose\n", .folder = folder}), 0};
    l.from = l.r.trace.command(command);
    return l;
}

// The panes: A 0x0F50 (id 1), B 0x0F6C (id 2), made in that order; the other window 0x0F88.
TEST(Positions, SetWindowPosMovesSizesRestacksHidesAndShows) {
    auto folder = built_program("places", "PLACES.C");
    Letter m = after_letter(folder, 'm');
    ASSERT_EQ(m.r.status, 0) << m.r.err;
    // The WINDOWPOS carries the caller's flags; MoveWindow without repainting adds SWP_NOREDRAW.
    EXPECT_TRUE(m.r.trace.in_order({"SetWindowPos(0x0F50, HWND_TOP, 120, 80, 50, 40, SWP_NOZORDER) {",
                                    "PANEPROC(0x0F50, WM_WINDOWPOSCHANGING, 0x0000, {hwnd=0x0F50, hwndInsertAfter=NULL, x=120, y=80, cx=50, cy=40, flags=4})",
                                    "PANEPROC(0x0F50, WM_MOVE, 0x0000, 0x00510079)", "PANEPROC(0x0F50, WM_SIZE, 0x0000, 0x00260030)",
                                    "MoveWindow(0x0F6C, 0, 0, 30, 30, 0) {",
                                    "PANEPROC(0x0F6C, WM_WINDOWPOSCHANGING, 0x0000, {hwnd=0x0F6C, hwndInsertAfter=NULL, x=0, y=0, cx=30, cy=30, flags=28})"},
                                   m.from));

    Letter z = after_letter(folder, 'z');
    ASSERT_EQ(z.r.status, 0) << z.r.err;
    EXPECT_TRUE(z.r.trace.in_order({"GetTopWindow(0x0F34) = 0x0F50", "SetWindowPos(0x0F6C, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE|SWP_NOMOVE) {",
                                    "GetTopWindow(0x0F34) = 0x0F50",
                                    "SetWindowPos(0x0F50, 0x0F6C, 0, 0, 0, 0, SWP_NOSIZE|SWP_NOMOVE|SWP_NOACTIVATE) {",
                                    "GetTopWindow(0x0F34) = 0x0F6C",
                                    // a window goes behind no window but a sibling
                                    "SetWindowPos(0x0F50, 0x0F50, 0, 0, 0, 0, SWP_NOSIZE|SWP_NOMOVE) = 0",
                                    // what A covered of B is painted, then A, now behind it, where it shows
                                    "PANEPROC(0x0F6C, WM_PAINT, ", "PANEPROC(0x0F50, WM_PAINT, "},
                                   z.from));

    Letter h = after_letter(folder, 'h');
    ASSERT_EQ(h.r.status, 0) << h.r.err;
    const TraceView& t = h.r.trace;
    EXPECT_TRUE(t.in_order({"SetWindowPos(0x0F50, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE|SWP_NOMOVE|SWP_NOZORDER|SWP_HIDEWINDOW) {",
                            "{hwnd=0x0F50, hwndInsertAfter=NULL, x=10, y=10, cx=100, cy=60, flags=151}", "IsWindowVisible(0x0F50) = 0",
                            "SetWindowPos(0x0F50, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE|SWP_NOMOVE|SWP_NOZORDER|SWP_SHOWWINDOW) {",
                            "PANEPROC(0x0F50, WM_NCPAINT, ", "PANEPROC(0x0F50, WM_ERASEBKGND, ", "IsWindowVisible(0x0F50) = 1"},
                           h.from));
    // Hidden in place, the pane has one WINDOWPOS pair, and no WM_SHOWWINDOW as ShowWindow sends.
    std::size_t shown = t.find("IsWindowVisible(0x0F50) = 0", h.from);
    EXPECT_EQ(t.count("PANEPROC(0x0F50, WM_WINDOWPOSCHANGED", h.from, shown), 1u);
    EXPECT_EQ(t.count("WM_SHOWWINDOW", h.from), 0u);
}

TEST(Positions, ParentsEnumerationAndActivation) {
    auto folder = built_program("places", "PLACES.C");
    Letter p = after_letter(folder, 'p');
    ASSERT_EQ(p.r.status, 0) << p.r.err;
    // Out to the desktop and back; never into its own child.
    EXPECT_TRUE(p.r.trace.in_order({"SetParent(0x0F6C, NULL) = 0x0F34", "SetParent(0x0F34, 0x0F50) = NULL", "SetParent(0x0F6C, 0x0F34) = NULL"},
                                   p.from));

    Letter e = after_letter(folder, 'e');
    ASSERT_EQ(e.r.status, 0) << e.r.err;
    // Children each with their own, front to back; the top-level windows until the callback says stop.
    EXPECT_TRUE(e.r.trace.in_order({"EnumChildWindows(0x0F34, ENUMPROC, 0x00000001) {", "ENUMPROC(0x0F50, 0x00000001) = 1",
                                    "ENUMPROC(0x0F6C, 0x00000001) = 1", "} = 1", "EnumWindows(ENUMPROC, 0x00000000) {",
                                    "ENUMPROC(0x0F34, 0x00000000) = 0", "} = 0"},
                                   e.from));

    Letter a = after_letter(folder, 'a');
    ASSERT_EQ(a.r.status, 0) << a.r.err;
    EXPECT_TRUE(a.r.trace.in_order({"SetActiveWindow(0x0F88) {", "WNDPROC(0x0F34, WM_ACTIVATE, 0x0000, 0x00000F88)",
                                    "PANEPROC(0x0F88, WM_ACTIVATE, 0x0001, 0x00000F34)", "} = 0x0F34",
                                    "SetActiveWindow(0x0F50) = NULL", "SetActiveWindow(0x0F34) {", "} = 0x0F88"},
                                   a.from));
}

TEST(Positions, CloseWindowMinimizesAndOpenIconRestores) {
    auto folder = built_program("places", "PLACES.C");
    Letter i = after_letter(folder, 'i');
    ASSERT_EQ(i.r.status, 0) << i.r.err;
    EXPECT_TRUE(i.r.trace.in_order({"OpenIcon(0x0F34) = 0", "CloseWindow(0x0F34) {", "WNDPROC(0x0F34, WM_SIZE, 0x0001, ",
                                    "IsIconic(0x0F34) = 1", "OpenIcon(0x0F34) {", "WNDPROC(0x0F34, WM_SIZE, 0x0000, 0x00AD0124)",
                                    "IsIconic(0x0F34) = 0"},
                                   i.from));
    // CloseWindow destroys nothing.
    EXPECT_EQ(i.r.trace.count("WM_DESTROY", i.from, i.r.trace.command("close")), 0u);
}

}  // namespace
