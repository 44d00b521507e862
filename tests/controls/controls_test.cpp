// The predefined button and static controls, run by a program of the period (panel/PANEL.C):
// every BS_ kind clicked by script, its notifications in the Win16 WM_COMMAND packing, the checks
// the automatic kinds keep, WM_DRAWITEM, WM_CTLCOLOR, and how each kind looks.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16;
using namespace win16::test;
namespace fs = std::filesystem;

std::shared_ptr<ScratchFolder> built(const std::string& dir, const std::string& source) {
    return built_with_wincc(dir, {source});
}

// The notification codes, as the trace shows them in lParam's high word.
enum { BN_CLICKED, BN_PAINT, BN_HILITE, BN_UNHILITE };

const std::string kHandle = "0x[0-9A-F]{4}";
// The panel's client area starts at (4, 23) on the screen; the controls' boxes are client boxes.
Box on_screen(int x, int y, int cx, int cy) { return {4 + x, 23 + y, 4 + x + cx, 23 + y + cy}; }
LineMatch command(int id, int code) {
    char head[64];
    std::snprintf(head, sizeof head, "^WNDPROC\\(0x0F34, WM_COMMAND, 0x%04X, 0x%04X", id, code);
    return LineMatch::regex(head + std::string("[0-9A-F]{4}\\)"));
}
LineMatch sent(const std::string& message, const std::string& wp, const std::string& result) {
    return LineMatch::regex("^SendMessage\\(" + kHandle + ", " + message + ", " + wp + ", 0x[0-9A-F]{8}\\)" + result);
}

const char* kScript =
    "button Push\nbutton Check\nbutton Check\nbutton Auto\n"
    "press right 200 250\nsnapshot pressed.png\nrelease right 200 250\n"
    "key Space\nbutton Three\nbutton Three\nbutton Left text\n"
    "button One\nbutton Two\nbutton Plain\n"
    "click 234 153\n"
    "press 344 48\nsnapshot owner.png\nrelease 344 48\n"
    "click 344 88\nsnapshot panel.png\nclose\n";

class Panel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built(PANEL_DIR, "PANEL.C");
        result_ = new SessionResult(run_session({.program = "./panel", .script = kScript, .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static SessionResult* result_;
};
SessionResult* Panel::result_ = nullptr;

TEST_F(Panel, ButtonsNotifyTheirParentAndTheAutomaticKindsKeepTheirOwnChecks) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // A child control's style reads by its class: WS_TABSTOP, not WS_MAXIMIZEBOX, and BS_ kinds.
    EXPECT_TRUE(t.in_order({"CreateWindow(\"button\", \"&Push\", WS_CHILD|WS_VISIBLE|WS_TABSTOP|BS_PUSHBUTTON, ",
                            "CreateWindow(\"button\", \"Left text\", WS_CHILD|WS_VISIBLE|BS_AUTOCHECKBOX|BS_LEFTTEXT, ",
                            "CreateWindow(\"button\", \"&One\", WS_CHILD|WS_VISIBLE|WS_GROUP|BS_AUTORADIOBUTTON, ",
                            "CreateWindow(\"static\", \"A&B\", WS_CHILD|WS_VISIBLE|SS_LEFT|SS_NOPREFIX, "}));
    // The parent hears of each child made (WM_CREATE, the child and its id) and of a button going
    // down on one (where, in its own client area) before the child does.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^WNDPROC\\(0x0F34, WM_PARENTNOTIFY, 0x0001, 0x0065[0-9A-F]{4}\\)"),
                            LineMatch::regex("^WNDPROC\\(0x0F34, WM_PARENTNOTIFY, 0x0001, 0x0084[0-9A-F]{4}\\)"),
                            "# button Push", "WNDPROC(0x0F34, WM_PARENTNOTIFY, 0x0201, 0x0016002D)",
                            command(101, BN_CLICKED)}));
    EXPECT_TRUE(t.in_order({"# button Push", command(101, BN_CLICKED), "SetWindowText(",
                            // the plain check box leaves its check to the parent
                            "# button Check", command(103, BN_CLICKED), sent("BM_GETCHECK", "0x0000", " = 0"),
                            sent("BM_SETCHECK", "0x0001", ""), "# button Check", sent("BM_GETCHECK", "0x0000", " = 1"),
                            sent("BM_SETCHECK", "0x0000", ""),
                            "# button Auto", command(104, BN_CLICKED), sent("BM_GETCHECK", "0x0000", " = 1"),
                            // checked and with the focus
                            "# press right", sent("BM_SETSTATE", "0x0001", ""), sent("BM_GETSTATE", "0x0000", " = 9"),
                            "# release right", sent("BM_SETSTYLE", "0x0000", " = 0"),
                            // Space clicks the button with the focus
                            "# key Space", command(104, BN_CLICKED), sent("BM_GETCHECK", "0x0000", " = 0"),
                            // a 3-state box goes checked, then indeterminate
                            "# button Three", sent("BM_GETCHECK", "0x0000", " = 1"),
                            "# button Three", sent("BM_GETCHECK", "0x0000", " = 2"),
                            "# button Left text", command(106, BN_CLICKED), sent("BM_GETCHECK", "0x0000", " = 1"),
                            // an automatic radio button unchecks the others of its group
                            "# button One", sent("BM_GETCHECK", "0x0000", " = 1"),
                            "# button Two", command(109, BN_CLICKED), sent("BM_GETCHECK", "0x0000", " = 1"),
                            sent("BM_GETCHECK", "0x0000", " = 0"),
                            "# button Plain", command(110, BN_CLICKED), sent("BM_SETCHECK", "0x0001", "")}));
}

TEST_F(Panel, GroupBoxesLetClicksThroughAndOwnerAndUserButtonsAreDrawnByTheParent) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"# click 234 153", "WNDPROC(0x0F34, WM_LBUTTONDOWN, 0x0001, 0x008200E6)"}));
    const std::string item = "^WNDPROC\\(0x0F34, WM_DRAWITEM, 0x006F, \\{CtlType=ODT_BUTTON, CtlID=111, itemID=0, ";
    EXPECT_TRUE(t.in_order({LineMatch::regex(item + "itemAction=ODA_DRAWENTIRE, itemState=0, hwndItem=" + kHandle +
                                             ", hDC=" + kHandle + ", rcItem=\\{left=0, top=0, right=80, bottom=30\\}"),
                            "# press 344 48", LineMatch::regex(item + "itemAction=ODA_FOCUS, itemState=ODS_FOCUS,"),
                            LineMatch::regex(item + "itemAction=ODA_SELECT, itemState=ODS_SELECTED\\|ODS_FOCUS,"),
                            "# release 344 48", LineMatch::regex(item + "itemAction=ODA_SELECT, itemState=ODS_FOCUS,"),
                            command(111, BN_CLICKED),
                            "# click 344 88", command(112, BN_HILITE), command(112, BN_UNHILITE),
                            command(112, BN_CLICKED), command(112, BN_PAINT), "TextOut("}));
    EXPECT_GT(r.snapshot("owner.png").count(on_screen(300, 10, 80, 30), vga::yellow), 0);
}

TEST_F(Panel, TheParentColoursItsControlsThroughCtlColor) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    // Every control that paints text asks, with its DC and kind in the Win16 packing.
    EXPECT_TRUE(r.trace.in_order({LineMatch::regex("^WNDPROC\\(0x0F34, WM_CTLCOLOR, " + kHandle + ", 0x0003" + "[0-9A-F]{4}\\)"),
                                  LineMatch::regex("^WNDPROC\\(0x0F34, WM_CTLCOLOR, " + kHandle + ", 0x0006" + "[0-9A-F]{4}\\)")}));
    Snapshot s = r.snapshot("panel.png");
    Box automatic = on_screen(10, 66, 100, 20);
    // The brush it returned fills the box; its text colour draws the text.
    EXPECT_GT(s.count(automatic, vga::dark_gray), 1000) << s.dump(automatic);
    EXPECT_GT(s.count(automatic, vga::dark_blue), 20);
    EXPECT_EQ(s.count(on_screen(10, 44, 100, 20), vga::dark_gray), 0);
}

TEST_F(Panel, EachKindLooksAsItsStateSays) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    Snapshot s = r.snapshot("panel.png");
    // Check marks: 13 pixels square, at the left, or at the right with BS_LEFTTEXT.
    auto mark = [](int x, int y, int cx, bool right) {
        Box b = on_screen(x, y, cx, 20);
        int left = right ? b.right - 13 : b.left, top = b.top + 3;
        return Box{left, top, left + 13, top + 13};
    };
    Box check = mark(10, 44, 100, false), three = mark(10, 88, 100, false), left_text = mark(10, 110, 100, true);
    EXPECT_EQ(s.at(check.left + 6, check.top + 6), vga::white) << "unchecked";
    EXPECT_EQ(s.at(left_text.left + 6, left_text.top + 6), vga::black) << "the cross\n" << s.dump(left_text);
    EXPECT_EQ(s.at(left_text.left - 1, left_text.top + 6), vga::white) << "the text is at the left";
    EXPECT_EQ(s.at(three.left + 3, three.top + 6), vga::light_gray) << "indeterminate\n" << s.dump(three);
    // Radio buttons inside their group box show through it. Two took the dot from One; Plain,
    // a group of its own, left Two's alone.
    Box one = mark(180, 58, 100, false), two = mark(180, 80, 100, false), plain = mark(180, 102, 100, false);
    EXPECT_EQ(s.at(plain.left + 5, plain.top + 5), vga::black) << s.dump(plain);
    EXPECT_EQ(s.at(two.left + 5, two.top + 5), vga::black) << s.dump(two);
    EXPECT_EQ(s.at(one.left + 5, one.top + 5), vga::white) << s.dump(one);
    // A disabled push button's text is grey.
    EXPECT_GT(s.count(on_screen(300, 90, 80, 24), vga::dark_gray), 20);
    // BM_SETSTATE showed Push pushed in; it is out again at the end.
    Snapshot pressed = r.snapshot("pressed.png");
    EXPECT_FALSE(pressed.same_pixels(s, on_screen(10, 10, 70, 24)));
    // BM_SETSTYLE took the default button's thick border away.
    Box def = on_screen(90, 10, 70, 24);
    EXPECT_EQ(pressed.at(def.left + 1, def.top + 5), vga::black);
    EXPECT_NE(s.at(def.left + 1, def.top + 5), vga::black);
}

TEST_F(Panel, StaticsAlignTheirTextAndPaintTheirShapes) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    Snapshot s = r.snapshot("panel.png");
    const int h = system_text_height();
    struct Case {
        const char* text;
        Box box;
        int x;  // where the text starts
    } cases[] = {
        {"Pushed", on_screen(10, 150, 120, 16), 14},  // SS_LEFT, its text set by the program
        {"Centre", on_screen(10, 168, 120, 16), 14 + (120 - system_text_width("Centre")) / 2},
        {"Right", on_screen(10, 186, 120, 16), 14 + 120 - system_text_width("Right")},
        {"Simple", on_screen(10, 204, 120, 16), 14},
        {"A&B", on_screen(150, 186, 60, 16), 154},    // SS_NOPREFIX shows the '&'
        {"two lines", on_screen(150, 150, 90, 32), 154},  // SS_LEFT wraps
    };
    for (const Case& c : cases) {
        auto at = s.find_text(c.text, vga::black, std::nullopt, c.box);
        ASSERT_TRUE(at) << c.text << "\n" << s.dump(c.box);
        EXPECT_EQ(at->first, c.x) << c.text;
    }
    EXPECT_FALSE(s.find_text("at all", vga::black, std::nullopt, on_screen(0, 222, 200, h))) << "SS_LEFTNOWORDWRAP clips";
    // Disabled text is grey, in place of the parent's black.
    for (const auto& [text, box] : {std::pair{"Dim", on_screen(10, 242, 120, 16)}, {"Faint", on_screen(150, 242, 90, 16)}}) {
        EXPECT_TRUE(s.find_text(text, vga::dark_gray, std::nullopt, box)) << text << "\n" << s.dump(box);
        EXPECT_EQ(s.count(box, vga::black), 0) << text;
    }
    EXPECT_TRUE(s.all(on_screen(250, 150, 20, 20), vga::black));
    EXPECT_TRUE(s.all(on_screen(300, 150, 20, 20), vga::white));
    Box frame = on_screen(250, 175, 20, 20);
    EXPECT_TRUE(s.all({frame.left, frame.top, frame.right, frame.top + 1}, vga::black));
    EXPECT_FALSE(s.all(frame.inset(1, 1), vga::black));
    Box white = on_screen(300, 175, 20, 20);
    EXPECT_TRUE(s.all({white.left, white.top, white.left + 1, white.bottom}, vga::white));
    EXPECT_FALSE(s.all(white.inset(1, 1), vga::white));
}

// The lister (scroller/SCROLLER.C): 50 lines under WS_VSCROLL, a scroll bar control beside.
const char* kScrollScript =
    "snapshot start.png\n"
    "press 288 47\nmove 288 100\nsnapshot dragging.png\nrelease 288 100\n"
    "click 288 190\nclick 288 150\n"
    "click 162 42\nkey Right\nkey Home\n"
    "click right 100 100\nsnapshot end.png\nclose\n";

class Scroller : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built(SCROLLER_DIR, "SCROLLER.C");
        result_ = new SessionResult(run_session({.program = "./scroller", .script = kScrollScript, .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static SessionResult* result_;
};
SessionResult* Scroller::result_ = nullptr;

LineMatch scroll(const std::string& message, int code, const std::string& lparam) {
    char head[96];
    std::snprintf(head, sizeof head, "^WNDPROC\\(0x0F34, %s, 0x%04X, ", message.c_str(), code);
    return LineMatch::regex(head + lparam + "\\)");
}

TEST_F(Scroller, TheMouseAndTheKeysScrollInTheWin16Packing) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // A window's bar starts at 0 to 100; one it lacks answers an empty range.
    EXPECT_TRUE(t.in_order({"SetScrollRange(0x0F34, SB_VERT, 0, 49, 0)", "SetScrollRange(" , "SetScrollPos(",
                            "GetScrollRange(0x0F34, SB_VERT, &min, &max) = 0, 49",
                            "GetScrollRange(0x0F34, SB_HORZ, &min, &max) = 0, 0"}));
    const int kThumbTrack = 5, kThumbPosition = 4, kEnd = 8, kLineDown = 1, kPageDown = 3, kTop = 6;
    EXPECT_TRUE(t.in_order({// the thumb dragged: its place as it goes (in lParam's low word), then where it stays
                            "# move 288 100", scroll("WM_VSCROLL", kThumbTrack, "0x00000015"),
                            "# release 288 100", scroll("WM_VSCROLL", kThumbPosition, "0x00000015"),
                            "ScrollWindow(0x0F34, 0, -336, {left=0, top=0, right=276, bottom=173}, NULL)",
                            "SetScrollPos(0x0F34, SB_VERT, 21, 1) = 0", scroll("WM_VSCROLL", kEnd, "0x00000000"),
                            "# click 288 190", scroll("WM_VSCROLL", kLineDown, "0x00000000"), scroll("WM_VSCROLL", kEnd, "0x00000000"),
                            "# click 288 150", scroll("WM_VSCROLL", kPageDown, "0x00000000"),
                            // a control names itself in lParam's high word
                            "# click 162 42", scroll("WM_HSCROLL", 0, "0x[0-9A-F]{4}0000"),
                            scroll("WM_HSCROLL", kEnd, "0x[0-9A-F]{4}0000"),
                            "# key Right", scroll("WM_HSCROLL", kLineDown, "0x[0-9A-F]{4}0000"),
                            "# key Home", scroll("WM_HSCROLL", kTop, "0x[0-9A-F]{4}0000"),
                            // disabling what is disabled already changes nothing
                            "# click right", "EnableScrollBar(0x0F34, SB_VERT, ESB_DISABLE_BOTH) = 1",
                            "EnableScrollBar(0x0F34, SB_VERT, ESB_DISABLE_BOTH) = 0", "ShowScrollBar(0x0F34, SB_VERT, 0)"}));
}

TEST_F(Scroller, TheThumbFollowsTheDragAndTheLinesFollowScrollWindow) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    // The bar lies along the client area's right, its outer lines on the frame's.
    Snapshot start = r.snapshot("start.png"), dragging = r.snapshot("dragging.png"), end = r.snapshot("end.png");
    EXPECT_TRUE(start.all({281, 39, 296, 40}, vga::black)) << "the thumb at the top\n" << start.dump({278, 20, 298, 60});
    // Position 21 of 0..49 on a 141-pixel track with a 17-pixel thumb: 53 pixels down.
    EXPECT_TRUE(dragging.all({281, 92, 296, 93}, vga::black)) << dragging.dump({278, 80, 298, 115});
    EXPECT_FALSE(dragging.all({281, 39, 296, 40}, vga::black));
    EXPECT_TRUE(dragging.find_text("Line 1", vga::black, vga::white, {4, 23, 100, 40}));
    // After the drag, a line down and a page down the window shows line 33 at its top, and the
    // hidden bar gave its room to the client area.
    EXPECT_TRUE(end.find_text("Line 33", vga::black, vga::white, {4, 23, 100, 40})) << end.dump({4, 23, 60, 40});
    EXPECT_EQ(end.at(288, 100), vga::white);
    // The control's track takes the scroll-bar grey that DefWindowProc's WM_CTLCOLOR gives.
    EXPECT_GT(end.count({175, 34, 250, 50}, vga::light_gray), 500);
}

}  // namespace
