// The focus across minimize and restore: an active icon holds no focus, and the restored active
// window takes it back, so keys come as WM_KEYDOWN and WM_CHAR again.
#include "flow.h"

#include <gtest/gtest.h>

using namespace win16::test;
using namespace win16::test::flow;

TEST(Focus, TheRestoredActiveWindowGetsTheFocusBack) {
    SessionResult r = run("general", "minimize\nrestore\nkey A\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t minimize = t.command("minimize"), restore = t.command("restore"), key = t.command("key A");
    ASSERT_NE(key, npos);
    EXPECT_EQ(only(messages(t, minimize, restore), {"WM_KILLFOCUS", "WM_SETFOCUS"}),
              (std::vector<std::string>{"WM_KILLFOCUS 0x0000 0x00000000"}));
    // The window is sized back first, then the focus comes, from no window.
    auto restored = only(messages(t, restore, key), {"WM_SIZE", "WM_SETFOCUS", "WM_ACTIVATE"});
    ASSERT_EQ(restored.size(), 2u) << t.excerpt(restore, key);
    EXPECT_EQ(restored[0].substr(0, 14), "WM_SIZE 0x0000");
    EXPECT_EQ(restored[1], "WM_SETFOCUS 0x0000 0x00000000");
    auto keys = only(messages(t, key, next_command(t, key)), {"WM_KEYDOWN", "WM_CHAR", "WM_SYSKEYDOWN", "WM_SYSCHAR"});
    EXPECT_EQ(keys, (std::vector<std::string>{"WM_KEYDOWN 0x0041 0x001E0001", "WM_CHAR 0x0061 0x001E0001"}));
}
