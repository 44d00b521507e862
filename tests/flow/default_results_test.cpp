// What DefWindowProc answers: WM_SETCURSOR is TRUE once it has set a cursor (the class's in the
// client area, the system's on the frame), FALSE off the window; WM_CTLCOLOR gives a brush.
#include "flow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

struct ResultCase {
    const char* send;    // the script's send command, to general's window (0x0F34 = 3892)
    const char* result;  // DefWindowProc's answer as the trace writes it
};

std::ostream& operator<<(std::ostream& os, const ResultCase& c) { return os << c.send; }

class DefaultResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DefaultResult, IsWhatWindowsAnswers) {
    const ResultCase& c = GetParam();
    SessionResult r = run("general", std::string(c.send) + "\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t at = t.command(c.send);
    ASSERT_NE(at, npos);
    auto defs = t.calls("DefWindowProc", at, next_command(t, at));
    ASSERT_EQ(defs.size(), 1u) << t.excerpt(at, next_command(t, at));
    EXPECT_EQ(t.result_line(defs[0]).value(), c.result) << t[defs[0]].text;
}

INSTANTIATE_TEST_SUITE_P(Flow, DefaultResult,
                         ::testing::Values(ResultCase{"send WM_SETCURSOR 3892 0x02000001", "1"},  // HTCLIENT
                                           ResultCase{"send WM_SETCURSOR 3892 0x02000002", "1"},  // HTCAPTION
                                           ResultCase{"send WM_SETCURSOR 3892 0x0200000D", "1"},  // HTTOPLEFT
                                           ResultCase{"send WM_SETCURSOR 3892 0x02000000", "0"},  // HTNOWHERE
                                           ResultCase{"send WM_SETCURSOR 3892 0x0201FFFE", "0"},  // HTERROR
                                           ResultCase{"send WM_CTLCOLOR 0 0", "0x0316"}));       // WHITE_BRUSH

}  // namespace
