// Far pointers in a program of the period's kind: the records the system passes in lParam, a
// program's own pointers cast to LONG, the trace of what they point to, and CW_USEDEFAULT.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace win16::test;

class Pointers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!program_built("pointers")) GTEST_SKIP() << "far pointers are real only in the 32-bit build";
    }
    static SessionResult run(const std::string& script, std::vector<std::string> options = {}) {
        return run_session({.program = "pointers", .options = std::move(options), .script = script});
    }
};

// The calls of the program's window procedure (exported as WndProc) with a message.
std::vector<std::size_t> wndproc(const TraceView& t, const std::string& message, std::size_t from = 0,
                                 std::size_t to = npos) {
    std::vector<std::size_t> out;
    for (std::size_t i : t.calls("WndProc", from, to))
        if (t[i].args.size() == 4 && t[i].args[1] == message) out.push_back(i);
    return out;
}

// The fields of the record that a call of the window procedure with `message` received (its
// lParam), the n-th such call from `from`.
std::map<std::string, std::string> received(const TraceView& t, const std::string& message, std::size_t n = 0,
                                            std::size_t from = 0) {
    auto calls = wndproc(t, message, from);
    if (calls.size() <= n) return {};
    return record_fields(t[calls[n]].args.at(3));
}

TEST_F(Pointers, RecordsAndTheProgramsOwnPointersAreRealAndTracedAsWhatTheyPointTo) {
    SessionResult r = run("send WM_CLOSE 0 0\n");
    ASSERT_EQ(r.status, 0) << "the first failed check of pointers.cpp\n" << r.err << r.out;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^CreateWindow\\(\"Pointers\", \"Pointers\", WS_OVERLAPPEDWINDOW, "
                                             "CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, NULL, NULL, 0x[0-9A-F]{4}, <data>\\) \\{$")}));

    // WM_CREATE's CREATESTRUCT: the first default place and size, to the icon area's top.
    auto cs = received(t, "WM_CREATE");
    EXPECT_EQ(cs["lpCreateParams"], "<data>");
    EXPECT_EQ(cs["lpszName"], "\"Pointers\"");
    EXPECT_EQ(cs["lpszClass"], "\"Pointers\"");
    EXPECT_EQ(cs["style"], "WS_OVERLAPPEDWINDOW");
    EXPECT_EQ(cs["x"] + "," + cs["y"] + "," + cs["cx"] + "," + cs["cy"], "0,0,640,416");
    // The second default place cascades by a caption's height; its size is as asked.
    auto second = received(t, "WM_CREATE", 1);
    EXPECT_EQ(second["lpszName"], "\"Second\"");
    EXPECT_EQ(second["x"] + "," + second["y"] + "," + second["cx"] + "," + second["cy"], "20,20,200,100");

    // What the window procedure wrote into MINMAXINFO follows the result.
    auto mmis = wndproc(t, "WM_GETMINMAXINFO");
    ASSERT_FALSE(mmis.empty());
    std::size_t mmi = mmis[0];
    auto filled = record_fields(t.result_line(mmi).filled());
    EXPECT_EQ(filled["ptMaxSize"], "{x=400, y=300}");
    EXPECT_EQ(filled["ptMaxPosition"], "{x=10, y=20}");

    // The program's own buffer, cast to LONG, shown as its string; the text comes back.
    std::size_t set = t.find(LineMatch::regex("^SendMessage\\(0x[0-9A-F]{4}, WM_SETTEXT, 0x0000, \"Set through a LONG\"\\)"));
    ASSERT_NE(set, npos);
    EXPECT_EQ(t.result_line(set).value(), "1");
    std::size_t get = t.find(LineMatch::regex("^SendMessage\\(0x[0-9A-F]{4}, WM_GETTEXT, 0x0040, &buffer\\)"), set);
    ASSERT_NE(get, npos);
    EXPECT_EQ(t.result_line(get).result, "18, \"Set through a LONG\"");
    // A null pointer is NULL; an unmapped one is refused and shown as the number it is.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^SendMessage\\(0x[0-9A-F]{4}, WM_GETTEXT, 0x0040, NULL\\)"),
                            LineMatch::regex("^DefWindowProc\\(0x[0-9A-F]{4}, WM_SETTEXT, 0x0000, 0x12345678\\) = 0$"),
                            LineMatch::regex("^DefWindowProc\\(0x[0-9A-F]{4}, WM_GETTEXT, 0x0040, &buffer\\) = 0$"),
                            // the window answers WM_GETTEXT for GetWindowText
                            LineMatch::regex("^GetWindowText\\(0x[0-9A-F]{4}, &buffer, 64\\) \\{$"),
                            LineMatch::regex("^[A-Za-z]+\\(0x[0-9A-F]{4}, WM_GETTEXT, 0x0040, &buffer\\) \\{$"),
                            LineMatch::regex("^\\} = 18, \"Set through a LONG\"$"),
                            LineMatch::regex("^SetWindowText\\(0x[0-9A-F]{4}, 0x12345678\\)$"),
                            LineMatch::regex("^GetClientRect\\(0x[0-9A-F]{4}, &RECT\\)$"),
                            LineMatch::regex("^GetWindowText\\(0x[0-9A-F]{4}, &buffer, 10\\) = 0$"),
                            LineMatch::regex("^MessageBox\\(0x[0-9A-F]{4}, 0x12345678, NULL, MB_OK\\) = 0$")},
                           get));
}

TEST_F(Pointers, AMaximizedWindowGoesWhereWmGetMinMaxInfoSays) {
    SessionResult r = run("maximize\nsend WM_CLOSE 0 0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t maximize = t.command("maximize");
    ASSERT_NE(maximize, npos);
    ASSERT_FALSE(wndproc(t, "WM_GETMINMAXINFO", maximize).empty());
    auto pos = received(t, "WM_WINDOWPOSCHANGED", 0, maximize);
    EXPECT_EQ(pos["x"] + "," + pos["y"] + "," + pos["cx"] + "," + pos["cy"], "10,20,400,300");
    // On the way, DefWindowProc turned NCCALCSIZE_PARAMS' first rectangle into the client area.
    auto calcs = wndproc(t, "WM_NCCALCSIZE", maximize);
    ASSERT_FALSE(calcs.empty());
    EXPECT_EQ(t[calcs[0]].args.at(2), "0x0001");
    EXPECT_TRUE(t.result_line(calcs[0]).filled().starts_with("{rgrc={{left=14, top=43, right=406, bottom=316}, "
                                                             "{left=0, top=0, right=640, bottom=416}"))
        << t.result_line(calcs[0]).text;
}

struct StartState {
    const char* show;     // win --show
    const char* kind;     // WM_SIZE's wParam in the first ShowWindow; "" for none (nothing changed)
};

class FirstShow : public Pointers, public ::testing::WithParamInterface<StartState> {};

TEST_P(FirstShow, TakesTheStateTheProgramWasStartedWith) {
    SessionResult r = run("send WM_CLOSE 0 0\n", {"--show", GetParam().show});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t show = t.calls("ShowWindow").at(0);
    EXPECT_TRUE(t[show].text.starts_with("ShowWindow(")) << t[show].text;
    EXPECT_NE(t[show].text.find(", SW_SHOWNORMAL)"), std::string::npos);  // as the program asks
    auto sizes = wndproc(t, "WM_SIZE", show, t.end_of(show));
    if (!*GetParam().kind) {
        EXPECT_TRUE(sizes.empty()) << t.excerpt(show, t.end_of(show));
        return;
    }
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(t[sizes.back()].args.at(2), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Pointers, FirstShow,
                         ::testing::Values(StartState{"normal", ""}, StartState{"minimized", "0x0001"},
                                           StartState{"maximized", "0x0002"}),
                         [](const auto& p) { return std::string(p.param.show); });

TEST_F(Pointers, AFurtherInstanceContinuesTheSessionsCascade) {
    SessionResult r = run("start pointers\nsend WM_CLOSE 0 0\nsend WM_CLOSE 0 0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t start = t.command("start pointers");
    ASSERT_NE(start, npos);
    auto cs = received(t, "WM_CREATE", 0, start);
    EXPECT_EQ(cs["x"] + "," + cs["y"] + "," + cs["cx"] + "," + cs["cy"], "40,40,600,376");
}

// Without the lines of the program's own message, whose lParam only it understands (an address),
// two runs write the same trace: every pointer the system knows is shown as what it points to.
TEST_F(Pointers, TheTraceIsTheSameOnEveryRun) {
    auto trace = [&] {
        SessionResult r = run("resize 300 200\nmaximize\nsend WM_CLOSE 0 0\n");
        EXPECT_EQ(r.status, 0) << r.err;
        std::string kept;
        for (const TraceLine& l : r.trace.lines())
            if (l.text.find("0x0401") == std::string::npos) kept += l.text + "\n";
        return kept;
    };
    std::string first = trace();
    EXPECT_EQ(first, trace());
    EXPECT_NE(first.find("WM_NCCALCSIZE"), std::string::npos);
}

}  // namespace
