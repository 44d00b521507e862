// Timers, asked for by a clock of the period (clock/CLOCK.C): a window's timer each second, a
// callback timer every 750 ms, a loop of the program's own that leaves its timers waiting, and
// the limits of timers. Timers count only the time that the script's `wait` passes.
#include "input_programs.h"

namespace {

using namespace win16::test;

TEST(Timers, FallDueOnlyInAWaitInTheirOrderWithTheCallbackNamed) {
    auto folder = built_program("clock", "CLOCK.C");
    SessionResult r = run_session({.program = "./clock", .script = "click 100 100\nwait 2000\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SetTimer\\(" + kHandle + ", 1, 1000, NULL\\) = 1$"),
                            "MakeProcInstance(TICKPROC, ",
                            // a timer without a window gets an id of its own
                            "SetTimer(NULL, 0, 750, TICKPROC) = 1"}));
    std::size_t click = t.command("click 100 100"), wait = t.command("wait 2000"), close = t.command("close");
    ASSERT_NE(close, npos);
    // The click takes a second of the session's clock, but none of the timers'.
    EXPECT_EQ(t.count("WM_TIMER", click, wait), 0u);
    EXPECT_TRUE(t.in_order({"GetMessagePos() = 0x00640064"}, click, wait));
    // The wait starts at 1150 ms: the callback falls due at 750 and 1500 ms into it, the window's
    // timer at 1000 and 2000; each message carries its time, which the program reads back.
    EXPECT_TRUE(t.in_order({"{hwnd=NULL, message=WM_TIMER, wParam=0x0001, lParam=TICKPROC, time=1900,",
                            "TICKPROC(NULL, WM_TIMER, 1, 1900)",
                            LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_TIMER, 0x0001, 0x00000000\\)"),
                            "GetMessageTime() = 2150", "GetTickCount() = 2150",
                            "TICKPROC(NULL, WM_TIMER, 1, 2650)", "GetMessageTime() = 3150"},
                           wait, close));
    EXPECT_EQ(t.calls("TICKPROC", wait, close).size(), 2u);
    EXPECT_EQ(t.wndproc("WM_TIMER", wait, close).size(), 2u);
}

TEST(Timers, AProgramThatTakesNoneWhileTheyFallDueGetsOneOfEach) {
    auto folder = built_program("clock", "CLOCK.C");
    // The press holds the program in a loop that takes only WM_LBUTTONUP while 3.5 s pass.
    SessionResult r = run_session(
        {.program = "./clock", .script = "press 100 100\nwait 3500\nrelease 100 100\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t release = t.command("release 100 100"), close = t.command("close");
    ASSERT_NE(close, npos);
    EXPECT_EQ(t.count("WM_TIMER", t.command("wait 3500"), release), 0u);
    // They come when the program takes them, at the release's time.
    EXPECT_TRUE(t.in_order({"message=WM_LBUTTONUP, wParam=0x0000, lParam=0x00250038, time=6650,",
                            "message=WM_TIMER, wParam=0x0001, lParam=TICKPROC, time=6650,",
                            "message=WM_TIMER, wParam=0x0001, lParam=0x00000000, time=6650,"},
                           release, close));
    EXPECT_EQ(t.calls("TICKPROC", release, close).size(), 1u);
    EXPECT_EQ(t.wndproc("WM_TIMER", release, close).size(), 1u);
}

TEST(Timers, RunOutAt32AndRefuseAWindowThatIsNone) {
    auto folder = built_program("clock", "CLOCK.C");
    SessionResult r = run_session({.program = "./clock", .script = "click right 100 100\nwait 4000\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t wait = t.command("wait 4000"), close = t.command("close");
    ASSERT_NE(close, npos);
    // The clock holds two timers: 30 more fit.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SetTimer\\(" + kHandle + ", 129, 60000, NULL\\) = 129$"),
                            LineMatch::regex("^SetTimer\\(" + kHandle + ", 130, 60000, NULL\\) = 0$"),
                            LineMatch::regex("^KillTimer\\(" + kHandle + ", 129\\) = 1$"),
                            LineMatch::regex("^KillTimer\\(" + kHandle + ", 99\\) = 0$"),
                            "SetTimer(0x7FF0, 1, 100, NULL) = 0",
                            // set again, the window's timer keeps its id with its new interval
                            LineMatch::regex("^SetTimer\\(" + kHandle + ", 1, 2000, NULL\\) = 1$"),
                            "KillTimer(NULL, 1) = 1"},
                           0, wait));
    EXPECT_EQ(t.wndproc("WM_TIMER", wait, close).size(), 2u);
    EXPECT_EQ(t.calls("TICKPROC", wait, close).size(), 0u);
}

TEST(Timers, WaitTakesMillisecondsOnly) {
    for (const char* line : {"wait", "wait -1", "wait 3600001", "wait 10 20", "wait soon"}) {
        SessionResult r = run_session({.script = std::string(line) + "\n"});
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find("wait takes MS, from 0 to 3600000"), std::string::npos) << line << ": " << r.err;
    }
}

}  // namespace
