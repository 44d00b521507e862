// Bad input to a session: bad options and script lines end `win` with status 2 and one clear
// line on standard error; bad handles and pointers that a script sends are refused. Never a
// crash, a sanitizer report or a hang.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <ostream>
#include <string>
#include <vector>

using namespace win16::test;

namespace {

void expect_no_crash(const SessionResult& r) {
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

struct ScriptError {
    const char* name;
    std::string script;
    std::string error;  // the whole of standard error, as a regex
    std::vector<std::string> options = {};
};

// Named in test listings by its name alone, not by its bytes.
void PrintTo(const ScriptError& c, std::ostream* os) { *os << c.name; }

class BadScript : public ::testing::TestWithParam<ScriptError> {};

TEST_P(BadScript, EndsWithStatusTwoAndOneLineNamingTheScriptLine) {
    const ScriptError& c = GetParam();
    SessionResult r = run_session({.options = c.options, .script = c.script});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(std::regex_match(r.err, std::regex(c.error))) << "standard error: " << r.err;
    // The session stops at the bad line: the command is not carried out.
    EXPECT_EQ(r.trace.count("# exit status"), 0u) << r.out;
}

const ScriptError kBadScripts[] = {
    {"UnknownCommand", "bogus 1 2\n", "session\\.script:1: unknown command 'bogus'\n"},
    {"LineNumberCountsCommentsAndBlankLines", "# a comment\n\n   \nclick right 100 100\nfrobnicate\n",
     "session\\.script:5: unknown command 'frobnicate'\n"},
    {"UnknownMessageName", "send WM_NOSUCHTHING 0 0\n", "session\\.script:1: unknown message 'WM_NOSUCHTHING'\n"},
    {"PostOfAnUnknownMessage", "post WM_ 0 0\n", "session\\.script:1: unknown message 'WM_'\n"},
    {"WordsApartByTabsAndFeeds", "send\tWM_NOSUCHTHING\v0\f 0\n", "session\\.script:1: unknown message 'WM_NOSUCHTHING'\n"},
    {"WParamTooBig", "send WM_SIZE 0x10000 0\n", "session\\.script:1: .*WPARAM.*\n"},
    {"LParamNotANumber", "send WM_SIZE 0 zz\n", "session\\.script:1: .*LPARAM.*\n"},
    {"SendWithoutArguments", "send WM_CLOSE\n", "session\\.script:1: send takes MESSAGE WPARAM LPARAM\n"},
    {"ClickWithoutAPoint", "click right\n", "session\\.script:1: click takes .*\n"},
    {"ClickOffTheScreen", "click 640 10\n", "session\\.script:1: the point 640, 10 is off the screen\n"},
    {"NegativePoint", "dblclick -1 5\n", "session\\.script:1: the point -1, 5 is off the screen\n"},
    {"NoSuchKey", "key Alt+Blorp\n", "session\\.script:1: unknown key 'Blorp'\n"},
    {"NoBoxToPressAButtonIn", "button OK\n", "session\\.script:1: the active window has no button 'OK'\n"},
    {"NoSuchButtonInTheBox", "click 100 100\nbutton Cancel\n", "session\\.script:2: the active box has no button 'Cancel'\n"},
    {"NoMenuBar", "menu File Open\n", "session\\.script:1: no menu item 'File' on the menu bar\n"},
    {"ResizeOfZero", "resize 0 100\n", "session\\.script:1: resize takes W H, each from 1 to 32767\n"},
    {"SystemCommandOfTheDisabledWindow", "click 100 100\nclose\n", "session\\.script:2: the main window is disabled\n"},
    {"SystemCommandOfAWindowNeverShown", "close\n", "session\\.script:1: the main window is not shown\n",
     {"--fail", "ShowWindow"}},
    {"SnapshotWithoutAName", "snapshot\n", "session\\.script:1: snapshot takes a file name\n"},
    {"SnapshotIntoNoFolder", "snapshot no/such/folder/x.png\n", "session\\.script:1: snapshot: .*\n"},
    {"SnapshotOverAFolder", "snapshot .\n", "session\\.script:1: snapshot: \\. is a folder\n"},
    // Numbers are 16-bit coordinates: nothing wraps into a point on the screen, nothing overflows.
    {"ClickFarOutOfRange", "click -4294967196 -4294967196\n",
     "session\\.script:1: click takes \\[left\\|right\\|middle\\] X Y, each from -32768 to 32767\n"},
    {"ClickWithAButtonOfNoMouse", "click centre 1 1\n", "session\\.script:1: click takes \\[left\\|right\\|middle\\] X Y.*\n"},
    {"MoveOutOfRange", "move 32768 0\n", "session\\.script:1: move takes X Y, each from -32768 to 32767\n"},
    {"ResizeThatWouldOverflow", "resize 2147483648 100\n", "session\\.script:1: resize takes W H, each from 1 to 32767\n"},
    {"LParamOverThirtyTwoBits", "post WM_NULL 0 0x100000000\n", "session\\.script:1: LPARAM must be .*\n"},
    // The whole script is checked first: a typo after the program's end stops the session before it starts.
    {"BlankLinesOfEveryKindAreSkipped", "\v\n\f \t\r\n  # only a comment\nbogus\n", "session\\.script:4: unknown command 'bogus'\n"},
    {"TypoAfterTheProgramEnds", "click right 100 100\nclose\nclik 1 2\n", "session\\.script:3: unknown command 'clik'\n"},
    {"LineOverTheLimit", "type " + std::string(5000, 'a') + "\n", "session\\.script:1: the line is longer than 4096 bytes\n"},
    // Bytes of the script are shown escaped: no escape sequence reaches the terminal.
    {"RawBytesAreShownEscaped", "\x1b]0;title\x07 1\n", "session\\.script:1: unknown command '\\\\x1B\\]0;title\\\\x07'\n"},
    {"StartOfNoSuchProgramNamesItAsTyped", "start nosuch\n", "session\\.script:1: program 'nosuch' not found\n"},
    {"StartOfAProgramThatIsNotForWindows", "start makeclone\n", "session\\.script:1: makeclone is not a Windows program\n"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, BadScript, ::testing::ValuesIn(kBadScripts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BadScript, ABinaryScriptIsAnErrorNotACrash) {
    std::string junk;
    for (int i = 0; i < 2048; ++i) junk += char((i * 37 + 11) % 256);
    SessionResult r = run_session({.script = junk});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(std::regex_match(r.err, std::regex("session\\.script:[0-9]+: [^\n]+\n"))) << r.err;
}

struct LauncherError {
    const char* name;
    std::vector<std::string> options;
    std::string program;
    std::string error;  // regex over standard error
    std::vector<std::string> args = {};
};

// Named in test listings by its name alone, not by its bytes.
void PrintTo(const LauncherError& c, std::ostream* os) { *os << c.name; }

class BadLaunch : public ::testing::TestWithParam<LauncherError> {};

TEST_P(BadLaunch, EndsWithStatusTwoAndOneLine) {
    const LauncherError& c = GetParam();
    SessionResult r = run_session({.program = c.program, .options = c.options, .args = c.args});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(std::regex_match(r.err, std::regex("win: " + c.error + "\n"))) << r.err;
    EXPECT_EQ(r.out, "");
}

const LauncherError kBadLaunches[] = {
    {"UnknownOption", {"--bogus"}, "general", "unknown option '--bogus'"},
    {"NoDisplayWithoutAScript", {}, "general", "no desktop display could be opened \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\); give a script with --script FILE"},
    {"ProgramNotFound", {"--script", "x"}, "nosuchprogram", "program 'nosuchprogram' not found"},
    {"ScreenWithoutHeight", {"--screen", "800", "--script", "x"}, "general", "--screen takes WxH.*"},
    {"ScreenTooSmall", {"--screen", "10x10", "--script", "x"}, "general", "--screen takes WxH.*"},
    {"ScreenTooBig", {"--screen", "99999x480", "--script", "x"}, "general", "--screen takes WxH.*"},
    {"ShowUnknown", {"--show", "hidden", "--script", "x"}, "general", "--show takes normal, minimized or maximized.*"},
    {"ScriptNotThere", {"--script", "no-such.script"}, "general", "cannot read the script no-such\\.script: No such file or directory"},
    {"OptionWithoutValue", {"--screen"}, "general", ".*"},
    {"ScriptIsAFolder", {"--script", "."}, "general", "cannot read the script \\.: Is a directory"},
    {"TraceToAFullDevice", {"--trace", "/dev/full", "--script", "/dev/null"}, "general",
     "cannot write the trace to /dev/full: No space left on device"},
    // Nothing that carries no module image is started, not even to describe it.
    {"NotAWindowsProgram", {"--script", "/dev/null"}, "makeclone", "makeclone is not a Windows program"},
    {"DescribeOfNoWindowsProgram", {"--describe"}, "makeclone", "makeclone is not a Windows program"},
    {"AFolderAsTheProgram", {"--describe"}, "/", "/ is not a Windows program"},
    {"FurtherProgramNotFound", {"--script", "/dev/null"}, "general", "program 'nosuch' not found", {"+", "nosuch"}},
    {"FurtherProgramNotForWindows", {"--script", "/dev/null"}, "general", "makeclone is not a Windows program",
     {"+", "makeclone"}},
    {"ArgumentsAreShownEscaped", {"--show", "\x1b[2J"}, "general", "--show takes .*, not '\\\\x1B\\[2J'"},
};

INSTANTIATE_TEST_SUITE_P(Options, BadLaunch, ::testing::ValuesIn(kBadLaunches),
                         [](const auto& p) { return std::string(p.param.name); });

// Messages whose lParam or wParam the system reads as a pointer or a handle, sent or posted by a
// script with values that map to nothing: refused, and the session goes on to a normal end.
TEST(BadHandles, BadPointersAndHandlesFromAScriptAreRefused) {
    const std::vector<std::string> sends = {
        "send WM_SETTEXT 0 0x12345678",      "post WM_SETTEXT 0 0x12345678",
        "send WM_GETTEXT 80 0x12345678",     "send WM_GETTEXT 0xFFFF 0x00010000",
        "send WM_NCCREATE 0 0x7FFF0000",     "send WM_CREATE 0 0x7FFF0000",
        "send WM_GETMINMAXINFO 0 0xDEAD0000", "send WM_NCCALCSIZE 1 0xDEAD0000",
        "send WM_WINDOWPOSCHANGING 0 0xDEAD0000", "send WM_WINDOWPOSCHANGED 0 0xDEAD0000",
        "send WM_ERASEBKGND 0x1234 0",       "send WM_SETCURSOR 0x9999 0x02010001",
        "send WM_ACTIVATE 1 0x00009999",     "send WM_NCACTIVATE 1 0",
        "send WM_SYSCOMMAND 0x1234 0",       "send WM_NCPAINT 0x4321 0",
        "send 0x7FFF 0xFFFF 0xFFFFFFFF",     "post WM_QUERYENDSESSION 0 -1",
    };
    std::string script;
    for (const std::string& s : sends) script += s + "\n";
    script += "snapshot after.png\nclose\n";
    SessionResult r = run_session({.script = script});
    expect_no_crash(r);
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The text that a bad pointer would give is refused: DefWindowProc returns 0 and the title stays.
    std::size_t settext = t.command("send WM_SETTEXT 0 0x12345678");
    ASSERT_NE(settext, npos);
    EXPECT_TRUE(t.in_order({LineMatch::regex("^DefWindowProc\\(0x[0-9A-F]{4}, WM_SETTEXT, 0x0000, 0x12345678\\) = 0$")}, settext));
    std::size_t gettext = t.command("send WM_GETTEXT 80 0x12345678");
    EXPECT_TRUE(t.in_order({LineMatch::regex("^DefWindowProc\\(0x[0-9A-F]{4}, WM_GETTEXT, 0x0050, &buffer\\) = 0$")}, gettext));
    std::size_t erase = t.command("send WM_ERASEBKGND 0x1234 0");
    EXPECT_TRUE(t.in_order({LineMatch::regex("^DefWindowProc\\(0x[0-9A-F]{4}, WM_ERASEBKGND, 0x1234, 0x00000000\\) = 0$")}, erase));
    Snapshot after = r.snapshot("after.png");
    EXPECT_TRUE(after.find_text("Press left or right mouse button", win16::scheme::caption_text,
                                win16::scheme::active_caption, {0, 0, 640, 30}))
        << "the caption lost its title";
}

// Every traced value the session formats from a script's numbers stays well formed.
TEST(BadHandles, ExtremeNumbersInAScriptAreTracedAsGiven) {
    SessionResult r = run_session({.script = "send 0xFFFF 0xFFFF -2147483648\npost 0 0 0xFFFFFFFF\nclose\n"});
    expect_no_crash(r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"WNDPROC(", "0xFFFF, 0xFFFF, 0x80000000)", "# post 0 0 0xFFFFFFFF",
                                  "WM_NULL, 0x0000, 0xFFFFFFFF)"}));
}

}  // namespace

namespace {

// `--fail OP` for each operation that general calls: the program meets the failure wherever it
// comes, and the session still ends by itself, with the program's status, a script error or 3.
struct FailCase {
    const char* op;
};

// Named in test listings by its name alone, not by its bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.op; }

class FailEachOperation : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailEachOperation, NeverCrashesOrHangs) {
    const FailCase& c = GetParam();
    SessionResult r = run_session({.options = {"--fail", c.op},
                                   .script = "click right 100 100\nresize 300 200\nclick 100 100\nbutton OK\nclose\n",
                                   .timeout = std::chrono::seconds(3)});
    std::string wrong;
    if (r.timed_out) wrong = "the session never became idle";
    else if (r.signal) wrong = "killed by signal " + std::to_string(r.signal);
    else if (r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error") != std::string::npos) wrong = r.err;
    else if (r.status != 0 && r.status != 2 && r.status != 3) wrong = "exit status " + std::to_string(r.status);
    else if (r.status == 2 && !std::regex_match(r.err, std::regex("session\\.script:[0-9]+: [^\n]+\n"))) wrong = "error " + r.err;
    EXPECT_EQ(wrong, "") << r.err;
}

const FailCase kFailCases[] = {
    {"GetSystemMetrics"}, {"LoadIcon"}, {"LoadCursor"}, {"GetStockObject"}, {"ShowWindow"}, {"UpdateWindow"},
    {"GetMessage"}, {"TranslateMessage"}, {"DispatchMessage"},
    {"BeginPaint"},  // after the resize too: a window whose paint fails is still validated
    {"EndPaint"}, {"TextOut"}, {"GetClientRect"}, {"InvalidateRect"}, {"MessageBox"}, {"DefWindowProc"},
    {"PostQuitMessage"},
};

INSTANTIATE_TEST_SUITE_P(Operations, FailEachOperation, ::testing::ValuesIn(kFailCases),
                         [](const auto& p) { return std::string(p.param.op); });

TEST(BadLaunch, FailOfAnOperationThatDoesNotExistIsAnError) {
    SessionResult r = run_session({.options = {"--fail", "RegisterClas"}, .script = "close\n"});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2) << "--fail takes only the name of an operation";
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(std::regex_match(r.err, std::regex("win: .*RegisterClas.*\n"))) << r.err;
}

}  // namespace
