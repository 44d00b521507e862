// A window's scroll bar held down, greyed arrow by arrow, hidden and shown again, and ScrollDC
// (arrows/ARROWS.C).
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using namespace win16;
using namespace win16::test;

// The down arrow is held (300 ms, then 200 ms on it and 200 ms off it), then the track below
// the thumb, until the thumb comes under the pointer.
const char* kScript =
    "press 288 190\nwait 300\nrelease 288 190\n"
    "press 288 190\nwait 200\nmove 150 100\nwait 200\nrelease 150 100\n"
    "press 288 170\nwait 1000\nrelease 288 170\n"
    "key U\nclick 288 30\nsnapshot grey.png\n"
    "key D\nsnapshot scrolled.png\n"
    "key H\nkey S\nclose\n";

class ScrollBars : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built_with_wincc(ARROWS_DIR, {"ARROWS.C"});
        result_ = new SessionResult(run_session({.program = "./arrows", .script = kScript, .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static SessionResult* result_;
};
SessionResult* ScrollBars::result_ = nullptr;

enum { kLineUp, kLineDown, kPageUp, kPageDown, kEnd = 8 };

LineMatch vscroll(int code) {
    return LineMatch::regex("^WNDPROC\\(0x0F34, WM_VSCROLL, 0x000" + std::to_string(code) + ", 0x00000000\\)");
}

TEST_F(ScrollBars, AHeldArrowOrPageRepeatsWhileThePointerStaysOnIt) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    struct Case {
        const char* from;
        const char* to;
        int code;
        std::size_t times;
    } cases[] = {
        {"press 288 190", "release 288 190", kLineDown, 4},  // at once, then at 200, 250 and 300 ms
        {"press 288 190", "move 150 100", kLineDown, 2},     // at once and at 200 ms ...
        {"move 150 100", "release 150 100", kLineDown, 0},   // ... and not off the arrow
        {"press 288 170", "release 288 170", kPageDown, 3},  // position 6 to 11, 16, 20: then under the pointer
    };
    std::size_t at = 0;
    for (const Case& c : cases) {
        std::size_t from = t.command(c.from, at), to = t.command(c.to, from + 1);
        ASSERT_NE(to, npos) << c.from;
        EXPECT_EQ(t.count(vscroll(c.code), from, to), c.times) << c.from << "\n" << t.excerpt(from, to);
        at = from + 1;
    }
    // One SB_ENDSCROLL, as the button comes up.
    std::size_t release = t.command("release 288 190");
    EXPECT_EQ(t.count(vscroll(kEnd), t.command("press 288 190"), release), 0u);
    EXPECT_TRUE(t.in_order({vscroll(kEnd), "# press 288 190"}, release));
}

TEST_F(ScrollBars, EnableScrollBarGreysAndStopsOneArrow) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"# key U", "EnableScrollBar(0x0F34, SB_VERT, ESB_DISABLE_LTUP) = 1"}));
    std::size_t click = t.command("click 288 30");
    EXPECT_EQ(t.count(LineMatch::regex("WM_VSCROLL"), click, t.command("snapshot grey.png", click)), 0u);
    Snapshot s = r.snapshot("grey.png");
    const Box up{283, 26, 294, 36}, down{283, 183, 294, 193};
    EXPECT_EQ(s.count(up, vga::black), 0) << s.dump(up);
    EXPECT_GT(s.count(up, vga::dark_gray), 3) << s.dump(up);
    EXPECT_GT(s.count(down, vga::black), 3) << s.dump(down);
}

TEST_F(ScrollBars, ShowingOrHidingABarChangesTheFrameAsSetWindowPosDoes) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto frame_change = [](const std::string& call, const std::string& size) -> std::vector<LineMatch> {
        return {call, "WNDPROC(0x0F34, WM_WINDOWPOSCHANGING, ", "WNDPROC(0x0F34, WM_NCCALCSIZE, 0x0001, ",
                "WNDPROC(0x0F34, WM_WINDOWPOSCHANGED, ", "WNDPROC(0x0F34, WM_SIZE, 0x0000, " + size + ")"};
    };
    // While the window is made, the first WM_SIZE already has the bar's room taken.
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_CREATE, ", "SetScrollRange(0x0F34, SB_VERT, 0, 20, 0)",
                            "WNDPROC(0x0F34, WM_NCCALCSIZE, 0x0001, ", "WNDPROC(0x0F34, WM_SIZE, 0x0000, 0x00AD0114)"}));
    std::vector<LineMatch> hidden = frame_change("ShowScrollBar(0x0F34, SB_VERT, 0)", "0x00AD0124");
    std::vector<LineMatch> shown = frame_change("ShowScrollBar(0x0F34, SB_VERT, 1)", "0x00AD0114");
    EXPECT_TRUE(t.in_order(hidden, t.command("key H")));
    EXPECT_TRUE(t.in_order(shown, t.command("key S")));
}

TEST_F(ScrollBars, ScrollDCMovesThePixelsAndSaysWhatToPaint) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({
        "# key D",
        // the bottom row's place, uncovered
        LineMatch::regex("^ScrollDC\\(0x[0-9A-F]{4}, 0, -16, \\{left=0, top=0, right=100, bottom=160\\}, "
                         "\\{left=0, top=0, right=100, bottom=160\\}, 0x[0-9A-F]{4}, &RECT\\) = 1, "
                         "\\{left=0, top=144, right=100, bottom=160\\}"),
        LineMatch::regex("^GetRgnBox\\(.*\\) = SIMPLEREGION, \\{left=0, top=144, right=100, bottom=160\\}$"),
        // inside the clip region, the strip that came in from beyond it
        "= 1, {left=192, top=0, right=200, bottom=100}",
        ", 0, 0, NULL, NULL, NULL, NULL) = 1",
        ", 0, 0, {left=-32000, top=-32000, right=32000, bottom=32000}, NULL, NULL, NULL) = 1",
        "ScrollDC(NULL, 0, -16, {left=0, top=0, right=100, bottom=160}, NULL, NULL, &RECT) = 0"}));
    // ScrollDC invalidates nothing: no paint follows.
    std::size_t key = t.command("key D");
    EXPECT_EQ(t.count("WM_PAINT", key, t.command("snapshot scrolled.png", key)), 0u);
    Snapshot s = r.snapshot("scrolled.png");
    // Row 2 is at the top, moved 8 pixels left with the rest of the clip box; row 9 below the
    // clip box came up only.
    auto row2 = s.find_text("Row 2", vga::black, vga::white, {4, 23, 150, 40});
    ASSERT_TRUE(row2) << s.dump({4, 23, 150, 40});
    EXPECT_EQ(row2->first, 4 + 20 - 8);
    auto row9 = s.find_text("Row 9", vga::black, vga::white, {4, 130, 150, 155});
    ASSERT_TRUE(row9) << s.dump({4, 130, 150, 155});
    EXPECT_EQ(*row9, std::make_pair(4 + 20, 23 + 112));
}

}  // namespace
