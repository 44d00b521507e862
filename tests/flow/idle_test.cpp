// Modal loops tell the owner when they wait (WM_ENTERIDLE: MSGF_DIALOGBOX with the box's handle,
// MSGF_MENU with the open pop-up's), and a box's coming cancels the focus window's mode
// (WM_CANCELMODE) first.
#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

std::string main_window(const TraceView& t) { return t.result_line(t.calls("CreateWindow").at(0)).value(); }

}  // namespace

TEST(Idle, AMessageBoxCancelsTheModeThenTellsItsOwnerWhileItWaits) {
    SessionResult r = run("general", "click left 100 100\nkey Enter\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::string hwnd = main_window(t);
    std::size_t box = t.calls("MessageBox").at(0);
    std::size_t end = t.end_of(box);
    auto ms = only(messages(t, box, end), {"WM_CANCELMODE", "WM_ENABLE", "WM_ENTERIDLE"});
    ASSERT_EQ(ms.size(), 4u) << t.excerpt(box, end);
    EXPECT_EQ(ms[0], "WM_CANCELMODE 0x0000 0x00000000");  // before the owner is disabled
    EXPECT_EQ(ms[1], "WM_ENABLE 0x0000 0x00000000");
    // Once, while the box waits for the key: the box's handle in lParam.
    EXPECT_EQ(ms[2].substr(0, 26), "WM_ENTERIDLE 0x0000 0x0000");
    EXPECT_NE(ms[2].substr(26), hwnd.substr(2));
    EXPECT_NE(ms[2].substr(26), "0000");
    EXPECT_EQ(ms[3], "WM_ENABLE 0x0001 0x00000000");
    for (std::size_t i : t.wndproc("WM_ENTERIDLE", box, end)) EXPECT_EQ(t[i].args.at(0), hwnd);
    EXPECT_LT(t.wndproc("WM_ENTERIDLE", box, end).at(0), t.command("key Enter"));
}

TEST(Idle, AMenuTellsItsOwnerWhileItWaitsWithThePopUpOpenOrNone) {
    SessionResult r = run("sulvo", "key Alt+F\nkey Escape\nkey Escape\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto idle_in = [&](const char* command) {
        std::size_t at = t.command(command);
        return only(messages(t, at, next_command(t, at)), {"WM_ENTERIDLE"});
    };
    auto open = idle_in("key Alt+F");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].substr(0, 26), "WM_ENTERIDLE 0x0002 0x0000");
    EXPECT_NE(open[0].substr(26), "0000");
    // After the first Escape the pop-up is closed and the bar alone waits.
    EXPECT_EQ(idle_in("key Escape"), (std::vector<std::string>{"WM_ENTERIDLE 0x0002 0x00000000"}));
}

TEST(Idle, AClickOnTheOwnerOfABoxIsHeardAsAnErrorAndBeeps) {
    SessionResult r = run("general", "click left 100 100\nclick left 300 50\nkey Enter\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t at = t.command("click left 300 50");
    std::size_t to = next_command(t, at);
    std::string hwnd = main_window(t);
    // HTERROR (0xFFFE) with the mouse message each time; only the button going down beeps.
    EXPECT_EQ(only(messages(t, at, to), {"WM_SETCURSOR", "WM_LBUTTONDOWN", "WM_NCHITTEST"}),
              (std::vector<std::string>{"WM_SETCURSOR " + hwnd + " 0x0200FFFE", "WM_SETCURSOR " + hwnd + " 0x0201FFFE",
                                        "WM_SETCURSOR " + hwnd + " 0x0202FFFE"}))
        << t.excerpt(at, to);
    auto beeps = t.calls("MessageBeep", at, to);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_EQ(t.parent_of(beeps[0]), t.calls("DefWindowProc", at, to).at(1));
}
