// WINDOWPOS.flags say what a change of place leaves alone, and DefWindowProc's
// WM_WINDOWPOSCHANGED tells only what changed: WM_MOVE unless SWP_NOMOVE, WM_SIZE unless
// SWP_NOSIZE. A change of place or size comes with WM_NCCALCSIZE, wParam TRUE.
#include "flow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

using UINT = unsigned;
// WINDOWPOS.flags
constexpr UINT SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_NOZORDER = 0x0004, SWP_NOACTIVATE = 0x0010,
               SWP_SHOWWINDOW = 0x0040;

struct PosCase {
    const char* name;
    const char* script;   // before `close`
    const char* command;  // whose messages are looked at ("" for the start-up, up to the first command)
    UINT flags;           // WINDOWPOS.flags of the one change of place in it
    std::vector<std::string> told;  // WM_NCCALCSIZE's wParam, WM_MOVE and WM_SIZE, as "NAME wParam"
};

std::ostream& operator<<(std::ostream& os, const PosCase& c) { return os << c.name; }

class WindowPos : public ::testing::TestWithParam<PosCase> {};

TEST_P(WindowPos, FlagsSayWhatChangedAndOnlyThatIsTold) {
    const PosCase& c = GetParam();
    SessionResult r = run("general", std::string(c.script) + "close\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t from = *c.command ? t.command(c.command) : t.calls("ShowWindow").at(0);
    ASSERT_NE(from, npos);
    std::size_t to = next_command(t, from);
    auto changing = t.wndproc("WM_WINDOWPOSCHANGING", from, to), changed = t.wndproc("WM_WINDOWPOSCHANGED", from, to);
    ASSERT_EQ(changing.size(), 1u) << t.excerpt(from, to);
    ASSERT_EQ(changed.size(), 1u);
    for (std::size_t i : {changing[0], changed[0]})
        EXPECT_EQ(record_fields(t[i].args.at(3))["flags"], std::to_string(c.flags)) << t[i].text;
    std::vector<std::string> told;
    for (const std::string& m : only(messages(t, from, to), {"WM_NCCALCSIZE", "WM_MOVE", "WM_SIZE"}))
        told.push_back(m.substr(0, m.find(' ', m.find(' ') + 1)));
    EXPECT_EQ(told, c.told) << t.excerpt(from, to);
}

const PosCase kCases[] = {
    // The first ShowWindow shows and activates the window where CreateWindow put it.
    {"ShowingInPlaceMovesAndSizesNothing", "", "", SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE, {}},
    {"ResizingFromTheBottomRightMovesNothing", "resize 300 200\n", "resize 300 200", SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE,
     {"WM_NCCALCSIZE 0x0001", "WM_SIZE 0x0000"}},
    {"MaximizingMovesAndSizes", "maximize\n", "maximize", SWP_NOZORDER | SWP_NOACTIVATE,
     {"WM_NCCALCSIZE 0x0001", "WM_MOVE 0x0000", "WM_SIZE 0x0002"}},
    {"MinimizingMovesAndSizes", "minimize\n", "minimize", SWP_NOZORDER | SWP_NOACTIVATE,
     {"WM_NCCALCSIZE 0x0001", "WM_MOVE 0x0000", "WM_SIZE 0x0001"}},
};

INSTANTIATE_TEST_SUITE_P(Flow, WindowPos, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
