// Scripted sessions of general, whose window procedure passes everything but its own few messages
// to DefWindowProc: what the shell asks of the session (registration, the window, its messages,
// painting, closing, show states, failures, the screen size) seen in the trace and on the screen.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace win16;
using namespace win16::test;

namespace {

// The centre of the system-menu box of a normal window at 0, 0: the sizing border, then the box.
constexpr int kSysBoxX = 14, kSysBoxY = 14;

SessionResult run(const std::string& script, std::vector<std::string> options = {},
                  std::vector<std::string> args = {}) {
    return run_session({.program = "general", .options = std::move(options), .args = std::move(args), .script = script});
}

// One start and close of general, shared by the tests that only read it.
const SessionResult& plain_run() {
    static const SessionResult r = run("snapshot start.png\nclose\n");
    return r;
}

// The value of a call's result line, e.g. "0x0F34" of "CreateWindow(...) = 0x0F34".
std::string result_of(const TraceView& t, std::size_t i) { return t.result_line(i).value(); }

std::string the_window(const TraceView& t) {
    auto created = t.calls("CreateWindow");
    return created.empty() ? std::string() : result_of(t, created.front());
}

std::string hex_lparam(int low, int high) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X%04X", unsigned(high) & 0xFFFFu, unsigned(low) & 0xFFFFu);
    return buf;
}

// The client size that a WM_SIZE's lParam gives.
std::pair<int, int> size_of(const TraceLine& wm_size) {
    unsigned long lp = std::stoul(wm_size.args[3], nullptr, 16);
    return {int(lp & 0xFFFF), int(lp >> 16)};
}

std::pair<int, int> client_of_first_paint(const TraceView& t) {
    auto rects = t.calls("GetClientRect");
    if (rects.empty()) return {-1, -1};
    auto f = record_fields(t[rects.front()].filled());
    return {std::stoi(f["right"]), std::stoi(f["bottom"])};
}

TEST(SessionStart, RegistersTheClassWithEveryFieldOnTheFirstInstance) {
    const SessionResult& r = plain_run();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The screen is read first, width then height, then the handles that go into the class.
    ASSERT_TRUE(t.in_order({"GetSystemMetrics(SM_CXSCREEN) = 640", "GetSystemMetrics(SM_CYSCREEN) = 480",
                            "LoadIcon(NULL, IDI_APPLICATION) = 0x", "LoadCursor(NULL, IDC_ARROW) = 0x",
                            "GetStockObject(WHITE_BRUSH) = 0x", "RegisterClass({"}));
    auto reg = t.calls("RegisterClass");
    ASSERT_EQ(reg.size(), 1u);
    auto wc = record_fields(t[reg[0]].args.at(0));
    EXPECT_EQ(wc["style"], "CS_HREDRAW|CS_VREDRAW");
    EXPECT_EQ(wc["lpfnWndProc"], "WNDPROC");
    EXPECT_EQ(wc["cbClsExtra"], "0");
    EXPECT_EQ(wc["cbWndExtra"], "0");
    EXPECT_EQ(wc["hIcon"], result_of(t, t.calls("LoadIcon").at(0)));
    EXPECT_EQ(wc["hCursor"], result_of(t, t.calls("LoadCursor").at(0)));
    EXPECT_EQ(wc["hbrBackground"], result_of(t, t.calls("GetStockObject").at(0)));
    EXPECT_EQ(wc["lpszMenuName"], "NULL");
    EXPECT_EQ(wc["lpszClassName"], "\"Outputtest\"");
    EXPECT_EQ(wc.size(), 10u) << t[reg[0]].text;
    // The instance is the one the window is created with, and the atom is not 0.
    auto created = t.calls("CreateWindow");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(wc["hInstance"], t[created[0]].args.at(9));
    EXPECT_NE(wc["hInstance"], "NULL");
    EXPECT_NE(result_of(t, reg[0]), "0");
}

TEST(SessionStart, CreatesOneFullScreenOverlappedWindowAndShowsAndPaintsIt) {
    const SessionResult& r = plain_run();
    const TraceView& t = r.trace;
    auto created = t.calls("CreateWindow");
    ASSERT_EQ(created.size(), 1u);
    const auto& args = t[created[0]].args;
    EXPECT_EQ(args, (std::vector<std::string>{"\"Outputtest\"", "\"Press left or right mouse button\"",
                                              "WS_OVERLAPPEDWINDOW", "0", "0", "640", "480", "NULL", "NULL",
                                              args.at(9), "NULL"}));
    std::string hwnd = the_window(t);
    ASSERT_TRUE(hwnd.starts_with("0x")) << t[created[0]].text;
    // Every window procedure call of the session is for that one window.
    for (std::size_t i : t.calls("WNDPROC")) EXPECT_EQ(t[i].args.at(0), hwnd) << i << ": " << t[i].text;
    EXPECT_TRUE(t.in_order({"ShowWindow(" + hwnd + ", SW_SHOWNORMAL)", "UpdateWindow(" + hwnd + ")",
                            "GetMessage(&MSG, NULL, 0, 0)"},
                           created[0]));
    // Creation sends WM_CREATE, then WM_SIZE; UpdateWindow paints at once, before any GetMessage.
    std::size_t create_end = t.end_of(created[0]);
    EXPECT_NE(t.first_wndproc("WM_CREATE", created[0], create_end), npos);
    EXPECT_NE(t.first_wndproc("WM_SIZE", created[0], create_end), npos);
    auto update = t.calls("UpdateWindow");
    ASSERT_EQ(update.size(), 1u);
    EXPECT_NE(t.first_wndproc("WM_PAINT", update[0], t.end_of(update[0])), npos);
}

TEST(SessionStart, WmSizeGivesTheClientSizeAfterCreationAndShowing) {
    const TraceView& t = plain_run().trace;
    auto [cx, cy] = client_of_first_paint(t);
    // The client area is the window less its frame and caption: smaller, but not by much.
    EXPECT_GT(cx, 600);
    EXPECT_LT(cx, 640);
    EXPECT_GT(cy, 430);
    EXPECT_LT(cy, 480);
    auto sizes = t.wndproc("WM_SIZE");
    ASSERT_EQ(sizes.size(), 1u);
    // One, with SIZE_RESTORED, while the window is created: ShowWindow changes neither place nor
    // size, so its WINDOWPOS says SWP_NOSIZE | SWP_NOMOVE and no WM_SIZE or WM_MOVE repeats.
    EXPECT_NE(t.parent_of(sizes[0]), npos);
    EXPECT_EQ(t[sizes[0]].args.at(2), "0x0000") << t[sizes[0]].text;
    EXPECT_EQ(t[sizes[0]].args.at(3), hex_lparam(cx, cy)) << t[sizes[0]].text;
    EXPECT_LT(sizes[0], t.calls("ShowWindow").at(0));
    EXPECT_EQ(t.wndproc("WM_MOVE").size(), 1u);
}

TEST(SessionPainting, BeginPaintErasesWithTheClassBrushAndEndPaintValidates) {
    SessionResult r = run("click right 100 100\nsend WM_PAINT 0 0\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string hwnd = the_window(t);
    auto [cx, cy] = client_of_first_paint(t);
    std::string whole = "rcPaint={left=0, top=0, right=" + std::to_string(cx) + ", bottom=" + std::to_string(cy) + "}";

    // ShowWindow paints the frame and erases the client area with the class brush at once; the
    // first paint then covers the whole client area with nothing left to erase.
    auto begins = t.calls("BeginPaint");
    ASSERT_GE(begins.size(), 3u);
    const TraceLine& first = t.result_line(begins[0]);
    std::size_t show = t.calls("ShowWindow").at(0);
    EXPECT_NE(first.filled().find(whole), std::string::npos) << first.text;
    EXPECT_NE(first.filled().find("fErase=0"), std::string::npos) << first.text;
    EXPECT_EQ(t.first_wndproc("WM_ERASEBKGND", begins[0], t.end_of(begins[0])), npos);
    std::size_t erase = t.first_wndproc("WM_ERASEBKGND", show, t.end_of(show));
    ASSERT_NE(erase, npos) << t.excerpt(show, t.end_of(show));
    EXPECT_TRUE(t.in_order({"WM_NCPAINT", "DefWindowProc(" + hwnd + ", WM_ERASEBKGND, " + t[erase].args.at(2) + ", 0x00000000) = 1"},
                           show, t.end_of(show)));
    auto ends = t.calls("EndPaint");
    ASSERT_EQ(ends.size(), begins.size());

    // A right click invalidates everything with erasing; the paint comes once the queue is
    // empty (after the button's up message), covers the whole client area, and comes only once.
    std::size_t click = t.command("click right 100 100");
    std::size_t send = t.command("send WM_PAINT 0 0");
    ASSERT_NE(click, npos);
    ASSERT_NE(send, npos);
    ASSERT_TRUE(t.in_order({"InvalidateRect(" + hwnd + ", NULL, 1)", "message=WM_RBUTTONUP",
                            "message=WM_PAINT", "BeginPaint(", "WM_ERASEBKGND", whole, "EndPaint("},
                           click, send));
    EXPECT_EQ(t.wndproc("WM_PAINT", click, send).size(), 1u);

    // Painting when nothing is invalid: no erasing, and an empty rectangle.
    std::size_t idle_paint = t.calls("BeginPaint", send).at(0);
    EXPECT_EQ(t.first_wndproc("WM_ERASEBKGND", idle_paint, t.end_of(idle_paint)), npos);
    auto ps = record_fields(t.result_line(idle_paint).filled());
    auto rc = record_fields(ps["rcPaint"]);
    EXPECT_EQ(ps["rcPaint"], "{left=0, top=0, right=0, bottom=0}");
}

// Each way of closing: WM_SYSCOMMAND SC_CLOSE, WM_CLOSE, then DefWindowProc destroys the window
// (WM_DESTROY, whose PostQuitMessage(0) ends the loop, then WM_NCDESTROY); exit status 0.
struct CloseCase {
    const char* name;
    std::string script;
};

// Named in test listings by its name alone, not by its bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class SessionClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(SessionClose, EndsWithExitStatusZero) {
    SessionResult r = run(GetParam().script);
    ASSERT_EQ(r.status, 0) << r.err << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    EXPECT_EQ(r.err, "");
    const TraceView& t = r.trace;
    std::string hwnd = the_window(t);
    std::size_t from = t.command(GetParam().script.substr(0, GetParam().script.find('\n')));
    ASSERT_NE(from, npos);
    EXPECT_TRUE(t.in_order({"WNDPROC(" + hwnd + ", WM_SYSCOMMAND, 0xF060, ", "WNDPROC(" + hwnd + ", WM_CLOSE, 0x0000, 0x00000000)",
                            "DefWindowProc(" + hwnd + ", WM_CLOSE,", "WNDPROC(" + hwnd + ", WM_DESTROY,",
                            "PostQuitMessage(0)", "WNDPROC(" + hwnd + ", WM_NCDESTROY,",
                            "GetMessage(&MSG, NULL, 0, 0) = 0, {hwnd=NULL, message=WM_QUIT, wParam=0x0000",
                            "# exit status 0"},
                           from));
    // WM_DESTROY and WM_NCDESTROY are sent from within DefWindowProc's handling of WM_CLOSE.
    std::size_t destroy = t.first_wndproc("WM_DESTROY", from);
    std::size_t close = t.first_wndproc("WM_CLOSE", from);
    ASSERT_NE(destroy, npos);
    EXPECT_GT(destroy, close);
    EXPECT_LT(destroy, t.end_of(close));
    EXPECT_EQ(t.wndproc("WM_DESTROY").size(), 1u);
    EXPECT_EQ(t.wndproc("WM_NCDESTROY").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeWays, SessionClose,
    ::testing::Values(CloseCase{"SystemMenuClose", "close\n"}, CloseCase{"AltF4", "key Alt+F4\n"},
                      CloseCase{"DoubleClickOnTheSystemMenuBox",
                                "dblclick " + std::to_string(kSysBoxX) + " " + std::to_string(kSysBoxY) + "\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SessionClose, TheDoubleClickHitsTheSystemMenuBox) {
    // Guards the case above: the point it double-clicks is the system-menu box.
    SessionResult r = run("dblclick " + std::to_string(kSysBoxX) + " " + std::to_string(kSysBoxY) + "\n");
    std::size_t hit = r.trace.first_wndproc("WM_NCHITTEST");
    ASSERT_NE(hit, npos);
    EXPECT_EQ(r.trace.result_line(hit).value(), "3") << "HTSYSMENU";
}

TEST(SessionKeyboard, KeysAndTypedTextReachTheWindowProcedureWithTheirCharacters) {
    SessionResult r = run("key P\ntype Hi!\nkey Alt+F4\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string w = "WNDPROC(" + the_window(t) + ", ";
    // lParam: a repeat count of 1 and P's scan code, 0x19; the release adds bits 30 and 31.
    EXPECT_TRUE(t.in_order({"# key P", w + "WM_KEYDOWN, 0x0050, 0x00190001)", w + "WM_CHAR, 0x0070, 0x00190001)",
                            w + "WM_KEYUP, 0x0050, 0xC0190001)", "# type Hi!", w + "WM_CHAR, 0x0048,",
                            w + "WM_CHAR, 0x0069,", w + "WM_CHAR, 0x0021,"}));
    // With Alt held, keys are system keys: WM_SYSKEYDOWN with the context bit (29) set, for the
    // Alt key itself as for F4.
    std::size_t alt = t.command("key Alt+F4");
    auto sys = t.wndproc("WM_SYSKEYDOWN", alt);
    ASSERT_EQ(sys.size(), 2u) << t.excerpt(alt, alt + 20);
    EXPECT_EQ(t[sys[0]].args.at(2), "0x0012");
    EXPECT_EQ(t[sys[1]].args.at(2), "0x0073");
    EXPECT_EQ(t.wndproc("WM_KEYDOWN", alt).size(), 0u);
    EXPECT_EQ(std::stoul(t[sys[1]].args.at(3), nullptr, 16) & 0x2000FFFFu, 0x20000001u) << t[sys[1]].text;
    EXPECT_EQ(std::stoul(t[sys[0]].args.at(3), nullptr, 16) & 0x2000FFFFu, 0x20000001u) << t[sys[0]].text;
}

TEST(SessionShow, MinimizedStartShowsAnIconAndRestoreCoversTheScreenAgain) {
    SessionResult r = run("snapshot icon.png\nrestore\nsnapshot restored.png\nclose\n", {"--show", "minimized"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string hwnd = the_window(t);
    auto show = t.calls("ShowWindow");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(t[show[0]].args, (std::vector<std::string>{hwnd, "SW_SHOWMINIMIZED"}));
    // Shown as an icon: WM_SIZE says SIZE_MINIMIZED, and the client area is not painted.
    std::size_t restore = t.command("restore");
    ASSERT_NE(restore, npos);
    auto min_size = t.wndproc("WM_SIZE", show[0], t.end_of(show[0]));
    ASSERT_FALSE(min_size.empty());
    EXPECT_EQ(t[min_size.back()].args.at(2), "0x0001");
    EXPECT_EQ(t.wndproc("WM_PAINT", 0, restore).size(), 0u) << t.excerpt(show[0], restore);

    // Restored: the size of a normal start, and painted whole.
    const TraceView& normal = plain_run().trace;
    auto [cx, cy] = client_of_first_paint(normal);
    EXPECT_TRUE(t.in_order({"WNDPROC(" + hwnd + ", WM_SYSCOMMAND, 0xF120, ", "WNDPROC(" + hwnd + ", WM_SIZE, 0x0000, " + hex_lparam(cx, cy),
                            "message=WM_PAINT", "xWindow = " + std::to_string(cx) + "  yWindow = " + std::to_string(cy)},
                           restore));
    // On the screen: the icon shows the desktop around it; restored, the screen is exactly that of
    // a normal start.
    Snapshot icon = r.snapshot("icon.png");
    EXPECT_GT(icon.count({0, 0, 640, 400}, scheme::desktop), 640L * 400 * 9 / 10);
    Snapshot restored = r.snapshot("restored.png");
    Snapshot start = plain_run().snapshot("start.png");
    EXPECT_TRUE(restored.same_pixels(start, {0, 0, 640, 480}));
}

TEST(SessionShow, MaximizedStartGivesSizeMaximized) {
    SessionResult r = run("close\n", {"--show", "maximized"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto show = t.calls("ShowWindow");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(t[show[0]].args.at(1), "SW_SHOWMAXIMIZED");
    auto sizes = t.wndproc("WM_SIZE", show[0], t.end_of(show[0]));
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(t[sizes.back()].args.at(2), "0x0002");
    // Maximized, the frame lies outside the screen: the client area is the screen's full width.
    EXPECT_EQ(size_of(t[sizes.back()]).first, 640);
}

TEST(SessionFailures, FailedRegistrationEndsWithZeroAndNoWindow) {
    SessionResult r = run("close\n", {"--fail", "RegisterClass"});
    EXPECT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto reg = t.calls("RegisterClass");
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(result_of(t, reg[0]), "0");
    EXPECT_EQ(t.calls("CreateWindow").size(), 0u);
    EXPECT_EQ(t.calls("WNDPROC").size(), 0u);
    EXPECT_EQ(t.calls("GetMessage").size(), 0u);
    EXPECT_EQ(t.command("close"), npos) << "the script is not read once the program has ended";
    EXPECT_EQ(t[t.size() - 1].text, "# exit status 0");
}

TEST(SessionFailures, FailedCreateWindowEndsWithoutWaitingForMessages) {
    SessionResult r = run("close\n", {"--fail", "CreateWindow"});
    EXPECT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto created = t.calls("CreateWindow");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(result_of(t, created[0]), "NULL");
    EXPECT_EQ(t.calls("ShowWindow").size(), 0u);
    EXPECT_EQ(t.calls("GetMessage").size(), 0u);
    EXPECT_EQ(t.command("close"), npos);
    EXPECT_EQ(t[t.size() - 1].text, "# exit status 0");
}

TEST(SessionArguments, ArgumentsAfterTheProgramChangeNothing) {
    const std::string script = "click right 100 100\nclick 100 100\nbutton OK\nclose\n";
    SessionResult plain = run(script);
    SessionResult with_args = run(script, {}, {"--screen", "800x600", "-x", "a b", "C:\\FILE.TXT"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(with_args.status, 0) << with_args.err;
    EXPECT_EQ(with_args.out, plain.out);
}

TEST(SessionScript, AScriptOnStandardInputRunsAsFromAFile) {
    const std::string script = "click right 100 100\nclose\n";
    SessionResult from_file = run(script);
    SessionResult from_input = run_session({.options = {"--script", "-"}, .input = script});
    ASSERT_EQ(from_input.status, 0) << from_input.err;
    EXPECT_EQ(from_input.out, from_file.out);
    SessionResult bad = run_session({.options = {"--script", "-"}, .input = "close now\n"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "script:1: close takes nothing\n");
}

TEST(SessionEnd, TheExitStatusIsWinMainsResultTheQuitMessagesWParam) {
    // A quit message from outside ends the loop with the window still there.
    SessionResult r = run("post WM_QUIT 5 0\n");
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_TRUE(r.trace.in_order({LineMatch::regex("^GetMessage\\(&MSG, NULL, 0, 0\\) = 0, \\{hwnd=0x[0-9A-F]{4}, message=WM_QUIT, wParam=0x0005,"),
                                  "# exit status 5"}));
    EXPECT_EQ(r.trace.wndproc("WM_DESTROY").size(), 0u);
}

TEST(SessionEnd, EndOfScriptWhileTheProgramRunsEndsTheSessionWithThree) {
    struct Case {
        const char* script;
        const char* last_command;
    } cases[] = {{"", nullptr}, {"click right 100 100\n", "# click right 100 100"},
                 // with the message box open, inside MessageBox's own loop
                 {"click 100 100\n", "# click 100 100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        SessionResult r = run(c.script);
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(r.err, "");
        const TraceView& t = r.trace;
        std::string hwnd = the_window(t);
        EXPECT_TRUE(t.in_order({c.last_command ? c.last_command : "UpdateWindow(", "# end of script",
                                "WNDPROC(" + hwnd + ", WM_QUERYENDSESSION, 0x0000, 0x00000000)",
                                "WNDPROC(" + hwnd + ", WM_ENDSESSION, 0x0001, 0x00000000)"}));
        EXPECT_EQ(t[t.size() - 1].text, "# exit status 3");
        EXPECT_EQ(t.wndproc("WM_DESTROY").size(), 0u);
    }
}

TEST(SessionScreen, ScreenOptionChangesTheWindowAndTheMetrics) {
    SessionResult r = run("snapshot big.png\nclose\n", {"--screen", "800x600"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"GetSystemMetrics(SM_CXSCREEN) = 800", "GetSystemMetrics(SM_CYSCREEN) = 600",
                            "WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, NULL, NULL,"}));
    // The frame takes as much as on the default screen.
    auto [cx, cy] = client_of_first_paint(t);
    auto [cx0, cy0] = client_of_first_paint(plain_run().trace);
    EXPECT_EQ(cx, 800 - (640 - cx0));
    EXPECT_EQ(cy, 600 - (480 - cy0));
    for (std::size_t i : t.wndproc("WM_SIZE")) EXPECT_EQ(t[i].args.at(3), hex_lparam(cx, cy));
    Snapshot big = r.snapshot("big.png");
    EXPECT_EQ(big.width(), 800);
    EXPECT_EQ(big.height(), 600);
}

TEST(SessionStub, ProgramsStartedOutsideASessionRunOnlyTheirStub) {
    for (const char* program : {"general", "sulvo", "brelo"}) {
        SCOPED_TRACE(program);
        if (!program_built(program)) continue;  // another engineer's program, not built yet
        for (std::vector<std::string> args : {std::vector<std::string>{}, std::vector<std::string>{"--script", "x"}}) {
            SessionResult r = run_session({.program = program, .args = args, .direct = true});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "This program requires Microsoft Windows.\r\n");
            EXPECT_EQ(r.err, "");
        }
    }
}

}  // namespace
