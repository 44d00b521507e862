// Shared by the message-flow tests: a session of a program from a script, and the window
// procedure's calls of a message below a script command.
#pragma once

#include "session_runner.h"

#include <string>
#include <vector>

namespace win16::test::flow {

inline SessionResult run(const std::string& program, const std::string& script,
                         std::vector<std::string> options = {}) {
    return run_session({.program = program, .options = std::move(options), .script = script});
}

// "WNDPROC(...)" calls from the line of `# command` to the next script command.
inline std::size_t next_command(const TraceView& t, std::size_t from) {
    for (std::size_t i = from + 1; i < t.size(); ++i)
        if (t[i].kind == TraceLine::Kind::Note) return i;
    return t.size();
}

// The window procedure's messages (name and parameters, "WM_X wParam lParam") in order between
// two lines, at any depth.
inline std::vector<std::string> messages(const TraceView& t, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < to && i < t.size(); ++i) {
        const TraceLine& l = t[i];
        if ((l.kind == TraceLine::Kind::Call || l.kind == TraceLine::Kind::Open) && l.name == "WNDPROC" &&
            l.args.size() == 4)
            out.push_back(l.args[1] + " " + l.args[2] + " " + l.args[3]);
    }
    return out;
}

// Only those of the messages named.
inline std::vector<std::string> only(const std::vector<std::string>& all, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& m : all)
        for (const std::string& n : names)
            if (m.rfind(n + " ", 0) == 0) out.push_back(m);
    return out;
}

}  // namespace win16::test::flow
