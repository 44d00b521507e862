// Messages sent across tasks and from the session: each runs on the receiving task, which takes
// it in GetMessage or in whatever modal loop it is in, while the sender waits for the reply; and
// the end of a session whose program answers it with a box.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace win16::test;

namespace {

// Whether line `i` is nested, at any depth, in a call of that name (or a window procedure's call
// with that message).
bool nested_in(const TraceView& t, std::size_t i, const std::string& call) {
    for (std::size_t p = t.parent_of(i); p != npos; p = t.parent_of(p))
        if (t[p].name == call || (t[p].args.size() > 1 && t[p].args[1] == call)) return true;
    return false;
}

TEST(SentMessages, AScriptSendWhoseReceiverOpensABoxWaitsForTheBoxAndTheScriptAnswersIt) {
    // The left button's box opens inside the message the script sent; the next command answers it.
    SessionResult r = run_session({.program = "general",
                                   .script = "send WM_LBUTTONDOWN 0 0x00640064\nkey Enter\nclose\n",
                                   .timeout = std::chrono::seconds(20)});
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t send = t.command("send WM_LBUTTONDOWN 0 0x00640064");
    std::size_t box = t.calls("MessageBox", send).at(0);
    EXPECT_TRUE(nested_in(t, box, "WM_LBUTTONDOWN"));
    std::size_t enter = t.command("key Enter");
    // The Enter is read inside the box, which then ends, and so does the sent message.
    EXPECT_GT(enter, box);
    EXPECT_LT(enter, t.end_of(box));
    EXPECT_EQ(t.result_line(box).text, "} = IDOK");
    EXPECT_TRUE(t.in_order({"# close", "WM_DESTROY", "# exit status 0"}, t.end_of(box)));
}

TEST(SentMessages, TheScriptEndingWhileASentMessageWaitsInABoxEndsTheSession) {
    SessionResult r = run_session({.program = "general", .script = "send WM_LBUTTONDOWN 0 0x00640064\n",
                                   .timeout = std::chrono::seconds(20)});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 3) << r.err;
    const TraceView& t = r.trace;
    // The box's own loop takes the end of the session.
    std::size_t box = t.calls("MessageBox").at(0);
    std::size_t query = t.first_wndproc("WM_QUERYENDSESSION", box);
    ASSERT_NE(query, npos);
    EXPECT_LT(query, t.end_of(box));
    EXPECT_TRUE(t.in_order({"# end of script", "WM_QUERYENDSESSION", "WM_ENDSESSION, 0x0001", "# exit status 3"}));
}

TEST(SentMessages, AMessageSentIntoAModalLoopIsTakenThere) {
    // general's box is open; the script's send runs general's procedure inside the box's loop.
    SessionResult r = run_session({.program = "general", .script = "click 100 100\nsend WM_RBUTTONDOWN 0 0x00100010\n"
                                                                  "key Enter\nclose\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t box = t.calls("MessageBox").at(0);
    std::size_t sent = t.first_wndproc("WM_RBUTTONDOWN", t.command("send WM_RBUTTONDOWN 0 0x00100010"));
    ASSERT_NE(sent, npos);
    EXPECT_GT(sent, box);
    EXPECT_LT(sent, t.end_of(box));
    EXPECT_TRUE(t.in_order({"InvalidateRect(0x0F34, NULL, 1)", "} = 0", "# key Enter", "} = IDOK"}, sent));
}

TEST(SentMessages, AMessageSentToAnotherTaskRunsOnThatTaskWhichAnswersItFromABox) {
    // The sender sends WM_USER to the receiver's window; the receiver opens a box for it, on its
    // own turn, while the sender waits in SendMessage; OK answers and the sender ends with it.
    SessionResult r = run_session({.program = "life_probe",
                                   .args = {"receiver"},
                                   .script = "start life_probe sender\npost 0x0401 0 0\nbutton OK\nclose\n",
                                   .timeout = std::chrono::seconds(20)});
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t post = t.command("post 0x0401 0 0");
    ASSERT_NE(post, npos);
    // The receiver's procedure and its box run on the receiver, the first instance.
    std::size_t asked = t.first_wndproc("WM_USER", post);
    ASSERT_NE(asked, npos) << t.excerpt(post, post + 30);
    std::size_t running = asked;
    while (running > post && t[running].text.rfind("# running ", 0) != 0) --running;
    EXPECT_EQ(t[running].text, "# running life_probe (instance 0x1F06)");
    std::size_t box = t.calls("MessageBox", asked).at(0);
    EXPECT_LT(box, t.end_of(asked));
    // The sender's SendMessage returns the box's answer once OK is clicked, on the sender's turn.
    EXPECT_GT(t.command("button OK"), t.calls("SendMessage", post).at(0));
    EXPECT_TRUE(t.in_order({"# button OK", "} = IDOK", "# running life_probe (instance 0x2006)", "} = 1",
                            "DestroyWindow(0x0F50)"}));
    EXPECT_TRUE(t.in_order({"# button OK", "# life_probe (instance 0x2006) ended: exit status 1", "# close",
                            "# life_probe (instance 0x1F06) ended: exit status 0", "# exit status 0"}));
}

TEST(SentMessages, ThousandsOfLikeSendsAreTracedExactlyAcrossTheTracesWriteOuts) {
    // SendMessage, the window procedure under it and its DefWindowProc carry the same message,
    // whose text the trace copies from line to line; thousands of sends inside one message fill
    // the trace's buffer, which is written out and emptied again and again while calls are open.
    constexpr int kSends = 3000;
    SessionResult r = run_session({.program = "life_probe", .args = {"echo"},
                                   .script = "send 0x0402 " + std::to_string(kSends) + " 0x00020003\nclose\n",
                                   .timeout = std::chrono::seconds(60)});
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const std::size_t echo = t.first_wndproc("0x0402");
    ASSERT_NE(echo, npos);
    const std::string args = "(" + t[echo].args.at(0) + ", 0x0403, 0x0007, 0x00020003)";
    EXPECT_EQ(t.result_line(echo).result, std::to_string(kSends));
    std::map<std::string, int> lines;
    for (std::size_t i = echo + 1; i < t.end_of(echo); ++i) ++lines[t[i].text];
    const std::map<std::string, int> expected = {{"SendMessage" + args + " {", kSends},
                                                 {"WNDPROC" + args + " {", kSends},
                                                 {"DefWindowProc" + args + " = 0", kSends},
                                                 {"} = 0", 2 * kSends}};
    EXPECT_EQ(lines, expected);
}

TEST(SessionEnd, ABoxOpenedWhenTheScriptHasEndedCannotBeAnsweredAndTheSessionEndsWithThree) {
    SessionResult r = run_session({.program = "life_probe", .args = {"query-box"}, .script = "",
                                   .timeout = std::chrono::seconds(20)});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.err, "");
    const TraceView& t = r.trace;
    std::size_t query = t.first_wndproc("WM_QUERYENDSESSION");
    ASSERT_NE(query, npos);
    EXPECT_TRUE(t.in_order({"MessageBox(0x0F34, \"Save changes?\", \"life_probe\", MB_YESNO) {",
                            "# no input is left to answer the program: the session ends", "# exit status 3"},
                           query));
    EXPECT_EQ(t.first_wndproc("WM_ENDSESSION"), npos);
}

}  // namespace
