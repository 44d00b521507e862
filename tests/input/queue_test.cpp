// The message queue beyond GetMessage, used by an idle loop of the period (idle/IDLE.C): it polls
// with PeekMessage and works whenever nothing waits, looks ahead at a message without removing
// it, waits for one, answers a message sent from outside early, and registers messages by name.
#include "input_programs.h"

namespace {

using namespace win16::test;

TEST(Queue, AnIdleLoopWorksWhenBothLooksFindNothingAndNeverHoldsTheSessionUp) {
    auto folder = built_program("idle", "IDLE.C");
    SessionResult r = run_session({.program = "./idle", .script = "click 100 100\nwait 1000\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t wait = t.command("wait 1000"), close = t.command("close");
    ASSERT_NE(close, npos);
    // A look that finds nothing lets the script take its next step before the second look: the
    // wait's timers come through the loop, and only once nothing is left does the program work.
    EXPECT_TRUE(t.in_order({"PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=0x0F34, message=WM_LBUTTONUP,",
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=0x0F34, message=WM_TIMER, wParam=0x0001, lParam=0x00000000, time=1650,",
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=0x0F34, message=WM_TIMER, wParam=0x0001, lParam=0x00000000, time=2150,",
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 0", "TextOut(0x"},
                           wait, close));
    EXPECT_EQ(t.count("TextOut(0x", 0, close), 1u);

    // A script that ends while the program polls ends the session as any other.
    r = run_session({.program = "./idle", .script = "click 100 100\n", .folder = folder});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(r.trace.in_order({"# end of script", "WM_QUERYENDSESSION"}));
}

TEST(Queue, PeekingLeavesTheMessageAndFiltersKeepToTheirRange) {
    auto folder = built_program("idle", "IDLE.C");
    SessionResult r = run_session({.program = "./idle", .script = "click 100 100\nclick right 100 100\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t click = t.command("click 100 100"), right = t.command("click right 100 100");
    ASSERT_NE(right, npos);
    // The press looks at its release without taking it; the keys' range finds none.
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_LBUTTONDOWN, ", "PeekMessage(&MSG, 0x0F34, 514, 514, PM_NOREMOVE) {",
                            "} = 1, {hwnd=0x0F34, message=WM_LBUTTONUP, wParam=0x0000, lParam=0x00250038, time=1150,",
                            "PeekMessage(&MSG, 0x0F34, 256, 264, PM_REMOVE|PM_NOYIELD) = 0",
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=0x0F34, message=WM_LBUTTONUP, wParam=0x0000, lParam=0x00250038, time=1150,"},
                           click));
    EXPECT_EQ(t.wndproc("WM_LBUTTONUP", click).size(), 1u);
    // WaitMessage returns once the release is there; the loop takes it after.
    EXPECT_TRUE(t.in_order({"WNDPROC(0x0F34, WM_RBUTTONDOWN, ", "WaitMessage() {", "GetMessageExtraInfo() = 0",
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=0x0F34, message=WM_RBUTTONUP,"},
                           right));
}

TEST(Queue, RegisteredMessagesAndAMessageToTheTask) {
    auto folder = built_program("idle", "IDLE.C");
    SessionResult r = run_session({.program = "./idle", .script = "close\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // One id a name, whatever its case, from 0xC000; an empty name is none.
    EXPECT_TRUE(t.in_order({"RegisterWindowMessage(\"IdleProbe\") = 0xC000", "RegisterWindowMessage(\"IDLEPROBE\") = 0xC000",
                            "RegisterWindowMessage(\"IdleOther\") = 0xC001", "RegisterWindowMessage(\"\") = 0",
                            "InSendMessage() = 0"}));
    // A message posted to the task has no window: the loop takes it as it is.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetWindowTask\\(0x0F34\\) = " + kHandle + "$"),
                            LineMatch::regex("^PostAppMessage\\(" + kHandle + ", 0x0401, 0x0001, 0x00000002\\) = 1$"),
                            "PeekMessage(&MSG, NULL, 0, 0, PM_REMOVE) = 1, {hwnd=NULL, message=0x0401, wParam=0x0001, lParam=0x00000002,"}));
    std::string task = t.result_line(t.calls("GetWindowTask").at(0)).value();
    EXPECT_EQ(t[t.calls("PostAppMessage").at(0)].args.at(0), task);
}

TEST(Queue, AMessageSentFromOutsideIsAnsweredEarly) {
    auto folder = built_program("idle", "IDLE.C");
    SessionResult r = run_session({.program = "./idle", .script = "send WM_USER 0 0\nclick 100 100\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The reply lets the session go on at once; the procedure then finishes its work, and its own
    // result no longer counts.
    EXPECT_TRUE(t.in_order({"# send WM_USER 0 0", "WNDPROC(0x0F34, WM_USER, 0x0000, 0x00000000) {", "InSendMessage() = 1",
                            "ReplyMessage(5)", "GetTickCount() = ", "} = 7", "# click 100 100", "WM_LBUTTONDOWN"}));
}

}  // namespace
