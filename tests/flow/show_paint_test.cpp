// ShowWindow paints the window's frame and erases its client area with the class brush while it
// runs; UpdateWindow then only sends WM_PAINT.
#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

TEST(ShowPaint, ShowWindowActivatesPaintsTheFrameAndErasesThenUpdateWindowOnlyPaints) {
    SessionResult r = run("general", "close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t show = t.calls("ShowWindow").at(0);
    std::vector<std::string> names;
    for (const std::string& m : messages(t, show, t.end_of(show))) names.push_back(m.substr(0, m.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ACTIVATEAPP",
                                               "WM_NCACTIVATE", "WM_ACTIVATE", "WM_SETFOCUS", "WM_NCPAINT",
                                               "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED"}))
        << t.excerpt(show, t.end_of(show));
    auto nc = t.wndproc("WM_NCPAINT", show, t.end_of(show));
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_EQ(t[nc[0]].args.at(2), "0x0001");  // the whole frame
    // The erase has a DC of its own, and DefWindowProc fills it with the class brush.
    auto erase = t.wndproc("WM_ERASEBKGND", show, t.end_of(show));
    ASSERT_EQ(erase.size(), 1u);
    EXPECT_EQ(t.result_line(erase[0]).value(), "1");

    std::size_t update = t.calls("UpdateWindow").at(0);
    std::vector<std::string> painted;
    for (const std::string& m : messages(t, update, t.end_of(update))) painted.push_back(m.substr(0, m.find(' ')));
    EXPECT_EQ(painted, (std::vector<std::string>{"WM_PAINT"})) << t.excerpt(update, t.end_of(update));
    auto begin = t.calls("BeginPaint", update, t.end_of(update));
    ASSERT_EQ(begin.size(), 1u);
    EXPECT_NE(t.result_line(begin[0]).filled().find("fErase=0"), std::string::npos);
}
