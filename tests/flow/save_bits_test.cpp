// The dialog class saves what its boxes cover: when general's message box closes, the screen
// under it comes back from the saved bits and general gets no WM_PAINT.
#include "flow.h"

#include <gtest/gtest.h>

using namespace win16::test;
using namespace win16::test::flow;

TEST(SaveBits, AClosingMessageBoxPutsBackWhatItCoveredWithoutARepaint) {
    SessionResult r = run("general", "snapshot before.png\nclick left 100 100\nkey Enter\nsnapshot after.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t key = t.command("key Enter");
    ASSERT_NE(key, npos);
    EXPECT_TRUE(t.wndproc("WM_PAINT", key, t.command("snapshot after.png")).empty())
        << t.excerpt(key, t.command("snapshot after.png"));
    Snapshot before = r.snapshot("before.png"), after = r.snapshot("after.png");
    win16::Box none = before.diff_bounds(after);
    EXPECT_TRUE(none.empty()) << none.left << "," << none.top << " " << none.right << "," << none.bottom;
}

TEST(SaveBits, APaintUnderTheBoxSpoilsItsBitsAndTheOwnerRepaints) {
    // General's right-click message, sent while the box is up, invalidates its window under the
    // box: the box's bits are stale, and general repaints when the box goes.
    SessionResult r = run("general", "click left 100 100\nsend WM_RBUTTONDOWN 2 0x00640064\nkey Enter\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t key = t.command("key Enter");
    EXPECT_FALSE(t.wndproc("WM_PAINT", key, t.command("close")).empty()) << t.excerpt(key, t.command("close"));
}
