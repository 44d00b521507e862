// --trace-only and --trace-omit on fixed sessions: what remains is exactly the default trace's
// calls that the filter keeps, each under its nearest kept ancestor (a model over the default
// trace's call tree says which), the session's "# " lines stay, and a bad term is refused.
#include "session_runner.h"
#include "trace_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

namespace {

using win16::test::CallTree;
using win16::test::run_session;
using win16::test::TraceCall;
using win16::test::TraceView;

// general: moves and clicks (hit tests, cursors), a repaint, a message box, the system menu.
const char* const kScript =
    "click right 300 200\nmove 120 130\nclick 100 100\nbutton OK\nresize 440 200\nclose\n";

// The message a call carries and the window it is for, read back from the default trace.
struct Carried {
    std::string message, window;
};
Carried carried(const TraceCall& c) {
    if (c.name == "DispatchMessage" || c.name == "TranslateMessage") {
        auto fields = win16::test::record_fields(c.args);
        return {fields["message"], fields["hwnd"]};
    }
    if (c.name != "WNDPROC" && c.name != "SendMessage" && c.name != "PostMessage" && c.name != "DefWindowProc")
        return {};
    std::size_t comma = c.args.find(", ");
    std::string rest = c.args.substr(comma + 2);
    return {rest.substr(0, rest.find(',')), c.args.substr(0, comma)};
}

// What the model knows of a call: itself, and whether it is made inside a window procedure's
// call and inside the handling of a message or a window (the filter's inherited terms).
struct Context {
    bool inside_wndproc = false;
    std::set<std::string> messages, windows;
};
using Keep = std::function<bool(const TraceCall&, const Context&)>;

void render(const std::vector<TraceCall>& calls, const Keep& keep, const Context& outer, int depth,
            std::string& out) {
    for (const TraceCall& c : calls) {
        Context ctx = outer;
        Carried m = carried(c);
        ctx.inside_wndproc = ctx.inside_wndproc || c.name == "WNDPROC";
        if (!m.message.empty()) ctx.messages.insert(m.message);
        if (!m.window.empty()) ctx.windows.insert(m.window);
        if (!keep(c, ctx)) {
            render(c.inside, keep, ctx, depth, out);  // its calls take its place
            continue;
        }
        std::string inner;
        render(c.inside, keep, ctx, depth + 1, inner);
        std::string indent(std::size_t(depth) * 2, ' ');
        std::string tail = c.result.empty() ? "" : " = " + c.result;
        if (inner.empty()) out += indent + c.name + "(" + c.args + ")" + tail + "\n";
        else out += indent + c.name + "(" + c.args + ") {\n" + inner + indent + "}" + tail + "\n";
    }
}

std::string calls_only(const std::string& trace) {
    std::istringstream in(trace);
    std::string line, out;
    while (std::getline(in, line))
        if (!line.starts_with("# ")) out += line + "\n";
    return out;
}
std::string notes_only(const std::string& trace) {
    std::istringstream in(trace);
    std::string line, out;
    while (std::getline(in, line))
        if (line.starts_with("# ")) out += line + "\n";
    return out;
}

struct FilterCase {
    const char* name;
    std::vector<std::string> options;
    Keep keep;
};

bool has(const std::set<std::string>& s, const char* v) { return s.count(v) > 0; }

TEST(TraceFilter, WhatRemainsKeepsItsNesting) {
    const FilterCase cases[] = {
        {"only window procedures", {"--trace-only", "wndproc"},
         [](const TraceCall&, const Context& x) { return x.inside_wndproc; }},
        {"only the program's calls", {"--trace-only", "api"},
         [](const TraceCall& c, const Context&) { return c.name != "WNDPROC"; }},
        {"no window procedures", {"--trace-omit", "wndproc"},
         [](const TraceCall&, const Context& x) { return !x.inside_wndproc; }},
        {"without the mouse's noise", {"--trace-omit", "WM_NCHITTEST,WM_SETCURSOR", "--trace-omit", "WM_MOUSEMOVE"},
         [](const TraceCall&, const Context& x) {
             return !has(x.messages, "WM_NCHITTEST") && !has(x.messages, "WM_SETCURSOR") &&
                    !has(x.messages, "WM_MOUSEMOVE");
         }},
        {"only painting", {"--trace-only", "WM_PAINT"},
         [](const TraceCall&, const Context& x) { return has(x.messages, "WM_PAINT"); }},
        {"window procedures without hit tests", {"--trace-only", "wndproc", "--trace-omit", "WM_NCHITTEST"},
         [](const TraceCall&, const Context& x) { return x.inside_wndproc && !has(x.messages, "WM_NCHITTEST"); }},
        {"the main window's messages left out", {"--trace-omit", "window:0x0F34"},
         [](const TraceCall&, const Context& x) { return !has(x.windows, "0x0F34"); }},
        {"only the main window's messages", {"--trace-only", "window:0x0F34"},
         [](const TraceCall&, const Context& x) { return has(x.windows, "0x0F34"); }},
        {"the program itself", {"--trace-only", "program:general"},
         [](const TraceCall&, const Context&) { return true; }},
        {"no program", {"--trace-omit", "program:general"}, [](const TraceCall&, const Context&) { return false; }},
    };
    auto plain = run_session({.script = kScript});
    ASSERT_EQ(plain.status, 0) << plain.err;
    CallTree tree(plain.trace);
    ASSERT_TRUE(tree.well_formed);
    ASSERT_NE(plain.out.find("WNDPROC(0x0F34, WM_NCHITTEST"), std::string::npos);  // the fixture shows what it must
    for (const FilterCase& c : cases) {
        auto filtered = run_session({.options = c.options, .script = kScript});
        ASSERT_EQ(filtered.status, 0) << c.name << ": " << filtered.err;
        std::string expected;
        render(tree.calls, c.keep, {}, 0, expected);
        EXPECT_EQ(calls_only(filtered.out), expected) << c.name;
        EXPECT_EQ(notes_only(filtered.out), notes_only(plain.out)) << c.name << ": the # lines stay";
    }
}

// Two instances: the filter by instance or program keeps one instance's calls, and names the
// instance before its lines, as the default trace does.
TEST(TraceFilter, ByInstance) {
    const char* script = "click right 300 200\nstart sulvo\nmenu File Exit\nclose\n";
    if (!win16::test::program_built("sulvo")) GTEST_SKIP() << "sulvo is not built";
    auto plain = run_session({.script = script});
    ASSERT_EQ(plain.status, 0) << plain.err;
    auto only_sulvo = run_session({.options = {"--trace-only", "program:sulvo"}, .script = script});
    ASSERT_EQ(only_sulvo.status, 0) << only_sulvo.err;
    EXPECT_EQ(only_sulvo.out.find("Press left or right"), std::string::npos);
    EXPECT_NE(only_sulvo.out.find("\"Print demonstration\""), std::string::npos) << only_sulvo.out;
    std::size_t running = plain.out.find("# running sulvo (instance 0x");
    ASSERT_NE(running, std::string::npos) << plain.out;
    std::string instance = plain.out.substr(running + 26, 6);
    auto by_handle = run_session({.options = {"--trace-only", "instance:" + instance}, .script = script});
    ASSERT_EQ(by_handle.status, 0) << instance << ": " << by_handle.err;
    EXPECT_EQ(by_handle.out, only_sulvo.out);
    auto without = run_session({.options = {"--trace-omit", "instance:" + instance}, .script = script});
    EXPECT_EQ(without.out.find("# running sulvo"), std::string::npos);
    EXPECT_NE(without.out.find("Press left or right"), std::string::npos);
    EXPECT_EQ(calls_only(without.out).size() + calls_only(only_sulvo.out).size(), calls_only(plain.out).size());
}

TEST(TraceFilter, BadTermsAreRefused) {
    for (const char* term : {"WM_NOSUCH", "window:xyz", "instance:", "program:", "", "wndproc,,api", "Wndproc"}) {
        auto r = run_session({.options = {"--trace-only", term}, .script = "close\n"});
        EXPECT_EQ(r.status, 2) << term;
        EXPECT_NE(r.err.find("is no trace filter"), std::string::npos) << term << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << term;
    }
    auto r = run_session({.options = {"--trace-omit"}, .script = "close\n"});
    EXPECT_EQ(r.status, 2);
}

}  // namespace
