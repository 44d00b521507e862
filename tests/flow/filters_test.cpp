// GetMessage's filters: a window, a range of message numbers, and WM_QUIT whatever they are.
#include "flow.h"

#include <gtest/gtest.h>

using namespace win16::test;
using namespace win16::test::flow;

TEST(Filters, GetMessageTakesOnlyWhatItsWindowAndRangeLetThrough) {
    if (!program_built("flow_probe")) GTEST_SKIP() << "flow_probe is not built";
    SessionResult r = run(program_path("flow_probe"), "");
    // The probe exits with the number of its first failed check, or 90 or 91 if setup fails, so
    // the status alone tells which.
    ASSERT_EQ(r.status, 0) << "check " << r.status << " failed\n" << r.out << r.err;
    const TraceView& t = r.trace;
    auto gets = t.calls("GetMessage");
    // Three reads through Took and one after PostQuitMessage; the indexing below relies on all
    // four.
    ASSERT_EQ(gets.size(), 4u);
    // WM_USER is 0x0400, so 1026 to 1027 is WM_USER + 2 to + 3, and 0x0401, though posted first,
    // stays queued for the second read.
    EXPECT_NE(t[gets[0]].text.find("GetMessage(&MSG, NULL, 1026, 1027) = 1, {hwnd="), std::string::npos) << t[gets[0]].text;
    EXPECT_NE(t.result_line(gets[0]).text.find("message=0x0402"), std::string::npos) << t.result_line(gets[0]).text;
    EXPECT_NE(t.result_line(gets[1]).text.find("message=0x0401"), std::string::npos) << t.result_line(gets[1]).text;
    EXPECT_NE(t.result_line(gets[2]).text.find("message=0x0403"), std::string::npos) << t.result_line(gets[2]).text;
    EXPECT_NE(t.result_line(gets[3]).text.find(" = 0, {hwnd=NULL, message=WM_QUIT, wParam=0x0007"), std::string::npos)
        << t.result_line(gets[3]).text;
}
