// A session's trace as a tree of calls, each with the calls made inside it, so that a test can
// ask what a window procedure called while it handled one message, and whether the trace has
// the shape of one at all.
//
//   CallTree tree(r.trace);
//   ASSERT_TRUE(tree.well_formed) << r.out;
//   for (const TraceCall* w : find_calls(tree.calls, "WNDPROC"))
//       if (w->args.find(", WM_DESTROY,") != std::string::npos) EXPECT_EQ(inner_names(*w), ...);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "session_runner.h"

namespace win16::test {

// One traced call: "NAME(ARGS) = RESULT", or "NAME(ARGS) {" ... "} = RESULT" with the calls inside.
struct TraceCall {
    std::string name;
    std::string args;    // as written between the parentheses
    std::string result;  // what follows " = ", empty for a void call
    std::vector<TraceCall> inside;
    std::size_t line = 0;  // where it starts in the trace
};

struct CallTree {
    explicit CallTree(const TraceView& trace);

    std::vector<TraceCall> calls;  // the top-level calls, in order
    // Whether every line is a call, a close or a note, a note at the margin, each call indented
    // by how deep it is nested and every opened call closed. The tree stops at the first line out
    // of shape.
    bool well_formed = false;
};

// Every call of that name, at any depth, in the order they began.
std::vector<const TraceCall*> find_calls(const std::vector<TraceCall>& calls, const std::string& name);
std::vector<const TraceCall*> find_calls(const TraceCall& call, const std::string& name);
// The names of a call's direct inner calls.
std::vector<std::string> inner_names(const TraceCall& call);

}  // namespace win16::test
