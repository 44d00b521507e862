// Activation as a window goes: a closing box is named in its owner's WM_ACTIVATE and its focused
// control in the owner's WM_SETFOCUS; DestroyWindow of the active window hides it (the
// WM_WINDOWPOSCHANGING/CHANGED pair with SWP_HIDEWINDOW) and activates the next window before
// WM_DESTROY; WM_ACTIVATEAPP names the other task.
#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

std::string window(const TraceView& t, std::size_t n) { return t.result_line(t.calls("CreateWindow").at(n)).value(); }

// "WNDPROC hwnd MESSAGE wParam lParam" of the window procedure's calls in [from, to).
std::vector<std::string> calls_with_window(const TraceView& t, std::size_t from, std::size_t to,
                                           const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < to; ++i) {
        const TraceLine& l = t[i];
        if ((l.kind != TraceLine::Kind::Call && l.kind != TraceLine::Kind::Open) || l.name != "WNDPROC") continue;
        for (const std::string& n : names)
            if (l.args.at(1) == n) out.push_back(l.args[0] + " " + l.args[1] + " " + l.args[2] + " " + l.args[3]);
    }
    return out;
}

}  // namespace

TEST(Activation, TheOwnerOfAClosingBoxHearsOfTheBoxAndItsFocusedControl) {
    SessionResult r = run("general", "click left 100 100\nkey Enter\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string owner = window(t, 0);
    auto idle = t.wndproc("WM_ENTERIDLE");
    ASSERT_FALSE(idle.empty());
    std::string box = "0x" + t[idle[0]].args.at(3).substr(6);
    std::size_t key = t.command("key Enter");
    auto got = calls_with_window(t, key, next_command(t, key), {"WM_ACTIVATE", "WM_SETFOCUS"});
    ASSERT_EQ(got.size(), 2u) << t.excerpt(key, next_command(t, key));
    EXPECT_EQ(got[0], owner + " WM_ACTIVATE 0x0001 0x0000" + box.substr(2));
    std::string control = got[1].substr(got[1].rfind(' ', got[1].size() - 12) + 1, 6);
    EXPECT_EQ(got[1].substr(0, owner.size() + 13), owner + " WM_SETFOCUS ");
    EXPECT_NE(control, "0x0000");
    EXPECT_NE(control, box);
    EXPECT_NE(control, owner);
}

TEST(Activation, DestroyingTheActiveWindowHidesItAndActivatesTheNextBeforeItsDestroy) {
    SessionResult r = run("general", "start general\nclose\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string first = window(t, 0), second = window(t, 1);
    std::size_t close = t.command("close");
    std::size_t to = t.command("close", close + 1);
    auto got = calls_with_window(t, close, to,
                                 {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_NCACTIVATE", "WM_ACTIVATE",
                                  "WM_ACTIVATEAPP", "WM_SETFOCUS", "WM_DESTROY", "WM_NCDESTROY"});
    std::vector<std::string> shape;
    for (const std::string& g : got) {  // the window, the message and, but for WINDOWPOS, wParam
        std::size_t name_end = g.find(' ', g.find(' ') + 1);
        bool pos = g.find("WM_WINDOWPOS") != std::string::npos;
        shape.push_back(pos ? g.substr(0, name_end) : g.substr(0, g.find(' ', name_end + 1)));
    }
    EXPECT_EQ(shape, (std::vector<std::string>{
                         second + " WM_WINDOWPOSCHANGING", second + " WM_WINDOWPOSCHANGED", second + " WM_NCACTIVATE 0x0000",
                         second + " WM_ACTIVATE 0x0000", second + " WM_ACTIVATEAPP 0x0000", first + " WM_ACTIVATEAPP 0x0001",
                         first + " WM_NCACTIVATE 0x0001", first + " WM_ACTIVATE 0x0001", first + " WM_SETFOCUS " + second,
                         second + " WM_DESTROY 0x0000", second + " WM_NCDESTROY 0x0000"}))
        << t.excerpt(close, to);
    ASSERT_EQ(got.size(), shape.size());
    // The hide says so; each side of the change names the other.
    auto pos = t.wndproc("WM_WINDOWPOSCHANGING", close, to);
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_EQ(record_fields(t[pos[0]].args.at(3))["flags"], "151");  // SWP_HIDEWINDOW | NOACTIVATE | NOZORDER | NOMOVE | NOSIZE
    EXPECT_EQ(got[3], second + " WM_ACTIVATE 0x0000 0x0000" + first.substr(2));
    EXPECT_EQ(got[7], first + " WM_ACTIVATE 0x0001 0x0000" + second.substr(2));
    std::string leaving_app = got[4].substr(got[4].rfind(' ') + 1), coming_app = got[5].substr(got[5].rfind(' ') + 1);
    EXPECT_NE(leaving_app, "0x00000000");
    EXPECT_NE(coming_app, "0x00000000");
    EXPECT_NE(leaving_app, coming_app);
}
