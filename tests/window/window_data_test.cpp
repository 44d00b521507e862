// Window and class data and the questions about windows, asked by a program of the period
// (windata/WINDATA.C): extra bytes, a pointer kept in them as a LONG, a button subclassed
// through GWL_WNDPROC and CallWindowProc, and the family and places of its windows.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// The program built in a scratch folder from its sources.
std::shared_ptr<ScratchFolder> built(const std::string& dir, const std::string& source) {
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult r = run_session({.program = "wincc", .args = {source}, .direct = true, .folder = folder});
    EXPECT_EQ(r.status, 0) << r.err;
    return folder;
}

const std::string kHandle = "0x[0-9A-F]{4}";

TEST(WindowData, ExtraBytesHoldWordsLongsAndAPointerWithinTheirSizeOnly) {
    auto folder = built(WINDATA_DIR, "WINDATA.C");
    SessionResult r = run_session({.program = "./windata", .script = "close\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t create = t.first_wndproc("WM_CREATE");
    ASSERT_NE(create, npos) << r.out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SetWindowWord\\(" + kHandle + ", 0, 0xBEEF\\) = 0x0000$"),
                            LineMatch::regex("^SetWindowLong\\(" + kHandle + ", 2, 0x[0-9A-F]{8}\\) = 0x00000000$"),
                            // a word from byte 7 passes the end of the 8 bytes
                            LineMatch::regex("^SetWindowWord\\(" + kHandle + ", 7, 0x0001\\) = 0$"),
                            LineMatch::regex("^SetClassLong\\(" + kHandle + ", 0, 0x12345678\\) = 0x00000000$"),
                            LineMatch::regex("^GetClassWord\\(" + kHandle + ", GCW_CBWNDEXTRA\\) = 8$")},
                           create));
    // The button's own procedure is the system's; the program's takes its place, and the class
    // name lands in the buffer that the window's LONG points to.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetWindowLong\\(" + kHandle + ", GWL_WNDPROC\\) = <system>$"),
                            LineMatch::regex("^SetWindowLong\\(" + kHandle + ", GWL_WNDPROC, PUSHPROC\\) = <system>$"),
                            LineMatch::regex("^GetClassName\\(" + kHandle + ", &buffer, 32\\) = 6, \"BUTTON\"$"),
                            LineMatch::regex("^GetDlgCtrlID\\(" + kHandle + "\\) = 101$"),
                            // the text is the window's answer: the subclass sees the messages
                            LineMatch::regex("^GetWindowTextLength\\(" + kHandle + "\\) \\{$"),
                            LineMatch::regex("^PUSHPROC\\(" + kHandle + ", WM_GETTEXTLENGTH, 0x0000, 0x00000000\\) \\{$"),
                            LineMatch::regex("^\\} = 4$"),
                            LineMatch::regex("^GetWindowText\\(" + kHandle + ", &buffer, 32\\) \\{$"),
                            LineMatch::regex("^PUSHPROC\\(" + kHandle + ", WM_GETTEXT, 0x0020, &buffer\\) \\{$"),
                            LineMatch::regex("^\\} = 10, \"Subclassed\"$"), LineMatch::regex("^\\} = 10, \"Subclassed\"$")},
                           create));
}

TEST(WindowData, TheSubclassedButtonSeesItsClicksAndPassesThemOn) {
    auto folder = built(WINDATA_DIR, "WINDATA.C");
    // The button fills the client area's top-left 200 by 100 pixels.
    SessionResult r = run_session({.program = "./windata", .script = "click 100 100\nclick 100 100\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"# click 100 100", LineMatch::regex("^PUSHPROC\\(" + kHandle + ", WM_LBUTTONDOWN, "),
                            LineMatch::regex("^GetWindowWord\\(" + kHandle + ", 6\\) = 0x0000$"),
                            LineMatch::regex("^SetWindowWord\\(" + kHandle + ", 6, 0x0001\\) = 0x0000$"),
                            LineMatch::regex("^CallWindowProc\\(<system>, " + kHandle + ", WM_LBUTTONDOWN, "),
                            "# click 100 100", LineMatch::regex("^SetWindowWord\\(" + kHandle + ", 6, 0x0002\\) = 0x0001$")}));
    // The button still works: its parent hears of the click.
    EXPECT_TRUE(t.in_order({"# click 100 100", LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_COMMAND, 0x0065, ")}));
}

TEST(WindowData, QuestionsAboutTheFamilyAndThePlacesOfWindows) {
    auto folder = built(WINDATA_DIR, "WINDATA.C");
    SessionResult r = run_session({.program = "./windata", .script = "click right 300 250\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t click = t.command("click right 300 250");
    ASSERT_NE(click, npos);
    EXPECT_TRUE(t.in_order({LineMatch::regex("^ChildWindowFromPoint\\(" + kHandle + ", \\{x=\\d+, y=\\d+\\}\\) = " + kHandle + "$"),
                            LineMatch::regex("^ClientToScreen\\(" + kHandle + ", \\{x=\\d+, y=\\d+\\}\\) = \\{x=300, y=250\\}$"),
                            LineMatch::regex("^WindowFromPoint\\(\\{x=300, y=250\\}\\) = " + kHandle + "$"),
                            LineMatch::regex("^ClientToScreen\\(" + kHandle + ", \\{x=0, y=0\\}\\) = \\{x=\\d+, y=\\d+\\}$"),
                            LineMatch::regex("^WindowFromPoint\\(\\{x=\\d+, y=\\d+\\}\\) = " + kHandle + "$"),
                            LineMatch::regex("^ScreenToClient\\(" + kHandle + ", \\{x=\\d+, y=\\d+\\}\\) = \\{x=0, y=0\\}$"),
                            LineMatch::regex("^GetWindow\\(" + kHandle + ", GW_CHILD\\) = " + kHandle + "$"),
                            LineMatch::regex("^IsChild\\(" + kHandle + ", " + kHandle + "\\) = 1$"),
                            LineMatch::regex("^IsChild\\(" + kHandle + ", " + kHandle + "\\) = 0$"),
                            LineMatch::regex("^FindWindow\\(\"windata\", NULL\\) = " + kHandle + "$"),
                            "FindWindow(NULL, \"No Such Window\") = NULL",
                            LineMatch::regex("^GetTopWindow\\(NULL\\) = " + kHandle + "$"),
                            LineMatch::regex("^GetWindowWord\\(" + kHandle + ", 0\\) = 0xBEEF$"),
                            LineMatch::regex("^GetWindowLong\\(" + kHandle + ", GWL_STYLE\\) = WS_OVERLAPPEDWINDOW\\|WS_VISIBLE"),
                            LineMatch::regex("^GetClassLong\\(" + kHandle + ", 0\\) = 0x12345678$")},
                           click));
    // The handles agree: the main window under the click, the button under its own origin.
    auto result = [&](const char* name, std::size_t nth) { return t.result_line(t.calls(name, click).at(nth)).value(); };
    std::string main_window = t[t.calls("ChildWindowFromPoint", click).at(0)].args.at(0);
    EXPECT_EQ(result("ChildWindowFromPoint", 0), main_window);
    EXPECT_EQ(result("WindowFromPoint", 0), main_window);
    EXPECT_EQ(result("FindWindow", 0), main_window);
    std::string button = result("GetWindow", 0);
    EXPECT_NE(button, main_window);
    EXPECT_EQ(result("WindowFromPoint", 1), button);
}

// Another task's window is asked for its text with WM_GETTEXTLENGTH and WM_GETTEXT, which run on
// that task, as the program's own windows are asked on its own.
TEST(WindowData, AnotherTasksWindowIsAskedForItsText) {
    auto folder = built(WINDATA_DIR, "WINDATA.C");
    SessionResult r = run_session({.program = "./windata", .script = "start ./windata\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // Each message runs on the first instance's task, inside its wait for a message, before the
    // second one's call returns.
    EXPECT_TRUE(t.in_order({"# start ./windata", "FindWindow(\"WinData\", NULL) = 0x0F34",
                            "WNDPROC(0x0F34, WM_GETTEXTLENGTH, 0x0000, 0x00000000) {", "} = 11",
                            "GetWindowTextLength(0x0F34) = 11", "WNDPROC(0x0F34, WM_GETTEXT, 0x0040, &buffer) {",
                            "} = 11, \"Window Data\"", "GetWindowText(0x0F34, &buffer, 64) = 11, \"Window Data\""}));
    // Once each: nothing else asks.
    EXPECT_EQ(t.count("WNDPROC(0x0F34, WM_GETTEXT"), 2u);
}

}  // namespace
