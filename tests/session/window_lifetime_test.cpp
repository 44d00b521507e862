// The lifetime of windows: a window destroyed while CreateWindow makes it, a class that windows
// still use, and a menu, box, dialog or move loop whose window is destroyed under it. Each ends
// cleanly, with no sanitizer report.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace win16::test;

namespace {

void expect_clean(const SessionResult& r) {
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

// The probe's window destroys itself when it gets the message, while CreateWindow makes it (it
// is made visible, so that showing it is part of the creation).
struct DestroyCase {
    const char* message;
    const char* number;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.message; }

class DestroyWhileCreated : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(DestroyWhileCreated, CreateWindowReturnsNull) {
    SessionResult r = run_session({.program = "life_probe", .args = {"destroy", GetParam().number}, .script = ""});
    expect_clean(r);
    ASSERT_EQ(r.status, 0) << "check " << r.status << " failed\n" << r.err;
    const TraceView& t = r.trace;
    std::string message = GetParam().message;
    auto created = t.calls("CreateWindow");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(t.result_line(created[0]).value(), "NULL");
    // Destroyed inside the message, as it was being made: WM_DESTROY and WM_NCDESTROY inside
    // DestroyWindow inside that message, and nothing sent to the window after it.
    std::size_t in = t.find(LineMatch::regex("WNDPROC\\(0x[0-9A-F]{4}, " + message + ","), created[0]);
    ASSERT_NE(in, npos) << t.excerpt(created[0], t.end_of(created[0]) + 1);
    EXPECT_TRUE(t.in_order({"DestroyWindow(", "WM_DESTROY", "WM_NCDESTROY"}, in, t.end_of(in)));
    EXPECT_EQ(t.end_of(in) + 1, t.end_of(created[0])) << t.excerpt(in, t.end_of(created[0]) + 1);
}

INSTANTIATE_TEST_SUITE_P(EachMessageOfTheCreation, DestroyWhileCreated,
                         ::testing::Values(DestroyCase{"WM_GETMINMAXINFO", "0x0024"}, DestroyCase{"WM_NCCREATE", "0x0081"},
                                           DestroyCase{"WM_NCCALCSIZE", "0x0083"}, DestroyCase{"WM_CREATE", "0x0001"},
                                           DestroyCase{"WM_SIZE", "0x0005"}, DestroyCase{"WM_MOVE", "0x0003"},
                                           DestroyCase{"WM_SHOWWINDOW", "0x0018"},
                                           DestroyCase{"WM_WINDOWPOSCHANGING", "0x0046"}),
                         [](const auto& p) { return std::string(p.param.message); });

TEST(UnregisterClass, FailsWhileAWindowOfTheClassLivesAndWorksOnceItIsGone) {
    SessionResult r = run_session({.program = "life_probe", .args = {"unregister"}, .script = ""});
    expect_clean(r);
    ASSERT_EQ(r.status, 0) << "check " << r.status << " failed\n" << r.err;
    const TraceView& t = r.trace;
    // The window paints with its class after the refusal.
    EXPECT_TRUE(t.in_order({"UnregisterClass(\"LifeProbe\", 0x1F06) = 0", "WNDPROC(0x0F34, WM_PAINT,",
                            "DestroyWindow(0x0F34)", "UnregisterClass(\"LifeProbe\", 0x1F06) = 1"}));
}

// A modal loop whose window goes under it: the window is closed by a message posted to it, which
// the loop itself dispatches. The loop ends, the program ends with status 0.
struct LoopCase {
    const char* name;
    const char* program;
    const char* script;
    const char* loop;  // the call, or the message of the window procedure, the WM_CLOSE arrives in
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class WindowGoesUnderItsLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(WindowGoesUnderItsLoop, TheLoopEndsCleanly) {
    const LoopCase& c = GetParam();
    SessionResult r = run_session({.program = c.program, .script = c.script});
    expect_clean(r);
    ASSERT_EQ(r.status, 0) << r.err << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    const TraceView& t = r.trace;
    std::size_t post = t.command("post WM_CLOSE 0 0");
    ASSERT_NE(post, npos);
    std::size_t close = t.first_wndproc("WM_CLOSE", post);
    ASSERT_NE(close, npos) << t.excerpt(post, post + 40);
    // The WM_CLOSE came inside the loop, and the window went there.
    bool inside = false;
    for (std::size_t p = t.parent_of(close); p != npos; p = t.parent_of(p))
        inside |= t[p].name == c.loop || (t[p].args.size() > 1 && t[p].args[1] == c.loop);
    EXPECT_TRUE(inside) << t.excerpt(post, close + 1);
    EXPECT_TRUE(t.in_order({"WM_DESTROY", "WM_NCDESTROY", "GetMessage(&MSG, NULL, 0, 0) = 0", "# exit status 0"}, close));
}

INSTANTIATE_TEST_SUITE_P(
    Loops, WindowGoesUnderItsLoop,
    ::testing::Values(LoopCase{"SulvoMenu", "sulvo", "menu File\npost WM_CLOSE 0 0\n", "WM_SYSCOMMAND"},
                      LoopCase{"GeneralKeyboardMenu", "general", "key F10\npost WM_CLOSE 0 0\n", "WM_SYSCOMMAND"},
                      LoopCase{"BreloMenu", "brelo", "menu File\npost WM_CLOSE 0 0\n", "WM_SYSCOMMAND"},
                      LoopCase{"GeneralSystemMenu", "general", "click 14 14\npost WM_CLOSE 0 0\n", "WM_SYSCOMMAND"},
                      LoopCase{"GeneralMessageBox", "general", "click 100 100\npost WM_CLOSE 0 0\n", "MessageBox"},
                      LoopCase{"SulvoPrintDialog", "sulvo", "menu File Print\npost WM_CLOSE 0 0\n", "PrintDlg"},
                      LoopCase{"BreloOpenDialog", "brelo", "menu File Open\npost WM_CLOSE 0 0\n", "GetOpenFileName"},
                      LoopCase{"GeneralMoveLoop", "general", "resize 300 200\npress 100 10\npost WM_CLOSE 0 0\n",
                               "WM_SYSCOMMAND"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
