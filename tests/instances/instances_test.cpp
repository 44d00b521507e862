// Several instances of general, and general beside sulvo, in one scripted session.
#include "session_runner.h"

#include "drivers/display/palette.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace win16;
using namespace win16::test;

const char* const kCount0 = "0 times right mouse button pressed";
const char* const kCount1 = "1 times right mouse button pressed";
const char* const kCount2 = "2 times right mouse button pressed";

// Whether general's third line, as given, is on the screen.
bool shows(const Snapshot& s, const char* text) {
    return s.find_text(text, vga::black, vga::white, Box{0, 0, 640, 480}).has_value();
}

TEST(Instances, ASecondGeneralSharesTheClassAndKeepsItsOwnCount) {
    SessionResult r = run_session({.program = "general",
                                   .script = "start general\n"
                                             "click right 100 100\nclick right 100 100\nsnapshot second.png\n"
                                             "close\nsnapshot first.png\nclick right 100 100\nclose\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // One class, registered by the first instance; the second finds it.
    EXPECT_EQ(t.calls("RegisterClass").size(), 1u);
    std::size_t start = t.command("start general");
    ASSERT_NE(start, npos);
    EXPECT_TRUE(t.in_order({"starts, hPrevInstance 0x", "# running general",
                            "CreateWindow(\"Outputtest\", \"Press left or right mouse button\", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480"},
                           start));
    EXPECT_EQ(t.calls("RegisterClass", start).size(), 0u);

    // The second window lies over the first; its clicks are its own.
    Snapshot second = r.snapshot("second.png");
    EXPECT_TRUE(shows(second, kCount2));
    // Closing it ends that instance only; the first paints its own count, still 0.
    Snapshot first = r.snapshot("first.png");
    EXPECT_TRUE(shows(first, kCount0));
    EXPECT_TRUE(t.in_order({"# close", "ended: exit status 0", "# snapshot first.png", "# click right", "# close",
                            "ended: exit status 0", "# exit status 0"},
                           start));
}

TEST(Instances, AThirdInstanceAfterTheFirstHasEndedGetsTheSecondAsPrevious) {
    // The second is minimized, so the first is active again and can be closed.
    SessionResult r = run_session({.program = "general",
                                   .script = "start general\nminimize\nclose\nstart general\nclose\nrestore\nclose\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::string> starts;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].kind == TraceLine::Kind::Note && t[i].text.find(" starts, hPrevInstance ") != std::string::npos)
            starts.push_back(t[i].text);
    ASSERT_EQ(starts.size(), 2u);
    // "# general (instance 0xAAAA) starts, hPrevInstance 0xBBBB": the third names the second.
    std::string second = starts[0].substr(starts[0].find("instance ") + 9, 6);
    EXPECT_EQ(starts[1].substr(starts[1].size() - 6), second) << starts[1];
    EXPECT_EQ(t.calls("RegisterClass").size(), 1u);
}

TEST(Instances, GeneralAndSulvoEachHaveTheirOwnClassAndABoxOfOneDoesNotBlockTheOther) {
    SessionResult r = run_session({.program = "sulvo",
                                   .script = "menu File Print\nstart general\nclick right 100 100\nsnapshot both.png\n"
                                             "close\nbutton Cancel\nbutton OK\nmenu File Exit\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto classes = t.calls("RegisterClass");
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_NE(t[classes[0]].text.find("lpszClassName=\"sulvo\""), std::string::npos);
    EXPECT_NE(t[classes[1]].text.find("lpszClassName=\"Outputtest\""), std::string::npos);
    // general started while sulvo's Print dialog was open, and took its click.
    EXPECT_TRUE(shows(r.snapshot("both.png"), kCount1));
    EXPECT_TRUE(t.in_order({"# start general", "hPrevInstance NULL", "# click right", "WM_RBUTTONDOWN",
                            "# button Cancel", "Print attempt failed", "# menu File Exit", "# exit status 0"}));
}

// sulvo runs the executable's own code, so both generals run copies of general's image: each
// copy has data of its own, also when one is loaded after another has gone.
TEST(Instances, EveryCopyOfAnImageHasItsOwnData) {
    SessionResult r = run_session({.program = "sulvo",
                                   .script = "start general\nclick right 100 100\n"
                                             "start general\nclick right 100 100\nclick right 100 100\nsnapshot second.png\n"
                                             "close\nsnapshot first.png\nclose\n"
                                             "start general\nsnapshot third.png\nclose\nmenu File Exit\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(shows(r.snapshot("second.png"), kCount2));
    EXPECT_TRUE(shows(r.snapshot("first.png"), kCount1));
    EXPECT_TRUE(shows(r.snapshot("third.png"), kCount0));
}

// A click on the first window where the smaller second one leaves it showing brings the first
// to the top, activates it, and counts there; `close` then goes to it, the active program.
TEST(Instances, AClickOnAWindowBelowBringsItToTheTop) {
    SessionResult r = run_session({.program = "general",
                                   .script = "start general\nresize 300 200\nclick right 500 400\nsnapshot below.png\n"
                                             "close\nclose\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(shows(r.snapshot("below.png"), kCount1));
    const TraceView& t = r.trace;
    std::size_t click = t.command("click right 500 400");
    EXPECT_TRUE(t.in_order({"WM_MOUSEACTIVATE", "WM_ACTIVATE, 0x0002", "WM_RBUTTONDOWN", "# close",
                            "ended: exit status 0", "# close", "ended: exit status 0"},
                           click));
    // The first instance, started first, ends first.
    std::size_t first_end = t.find("ended: exit status 0", click);
    ASSERT_NE(first_end, npos);
    EXPECT_NE(t[first_end].text.find("(instance 0x1F06)"), std::string::npos) << t[first_end].text;
}

TEST(Instances, SeveralProgramsOnTheCommandLineTakeTheSameTurnsOnEveryRun) {
    const SessionRequest run{.program = "general",
                             .args = {"+", "sulvo", "+", "general"},
                             .script = "click right 100 100\nclose\nmenu File Exit\nclick right 100 100\nclose\n"};
    SessionResult a = run_session(run);
    SessionResult b = run_session(run);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // The first started is general; its exit status is the session's.
    EXPECT_TRUE(a.trace.in_order({"# sulvo (instance", "# general (instance", "# exit status 0"}));
}

// Programs named on the command line start in order; the first instance of a program gets
// hPrevInstance NULL, registers the class and makes its window, whatever comes after it.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, TheFirstInstanceOfAProgramGetsNoPreviousInstance) {
    SessionResult r = run_session({.program = "general", .args = GetParam().args, .script = GetParam().script});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"# general (instance 0x1F06) starts, hPrevInstance NULL",
                            "RegisterClass({style=CS_HREDRAW|CS_VREDRAW", "CreateWindow(\"Outputtest\"", "} = 0x0F34"}));
    // The later general gets the first; both windows were made, and both instances end by `close`.
    EXPECT_EQ(t.count(LineMatch::regex("^# general \\(instance 0x....\\) starts, hPrevInstance 0x1F06$")), 1u);
    EXPECT_EQ(t.calls("RegisterClass").size(), GetParam().args.size() / 2);
    EXPECT_EQ(t.count("CreateWindow(\"Outputtest\", \"Press left or right mouse button\""), 2u);
    EXPECT_EQ(t.count(LineMatch::regex("^# general \\(instance 0x....\\) ended: exit status 0$")), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLine,
    ::testing::Values(CommandLineCase{"GeneralTwice", {"+", "general"}, "close\nclose\n"},
                      CommandLineCase{"GeneralSulvoGeneral", {"+", "sulvo", "+", "general"}, "close\nmenu File Exit\nclose\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Instances, FiveHundredInstancesStartAndEnd) {
    std::string script;
    for (int i = 1; i < 500; ++i) script += "start general\n";
    // The script ends with every one still running: the session's end reaches all of them.
    SessionResult r = run_session({.program = "general", .script = script, .timeout = std::chrono::seconds(100)});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.err, "");
    const TraceView& t = r.trace;
    EXPECT_EQ(t.count(LineMatch::regex("^# general \\(instance 0x....\\) starts, hPrevInstance ")), 499u);  // all but the first, alone at its start
    EXPECT_EQ(t.count("CreateWindow(\"Outputtest\""), 500u);
    EXPECT_EQ(t.wndproc("WM_ENDSESSION").size(), 500u);
}

TEST(Instances, AProgramThatCannotBeStartedIsAScriptError) {
    SessionResult r = run_session({.program = "general", .script = "start nosuchprogram\nclose\n"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("session.script:1: program '"), std::string::npos) << r.err;
}

}  // namespace
