// Runs a program in a scripted session of `win` and reads its trace back as a tree of calls, so
// that tests can ask what a window procedure called while it handled one message.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace session_test {

// One traced call: "NAME(ARGS) = RESULT", with the calls made inside it.
struct Call {
    std::string name;
    std::string args;    // between the parentheses
    std::string result;  // after " = ", empty for a void call
    std::vector<Call> inside;
};

struct Session {
    std::string out;  // the trace
    std::string err;
    int status = -1;  // the exit status, or -1 when `win` did not exit normally
    std::vector<Call> calls;       // the top-level calls, in order
    std::vector<std::string> notes;  // the "# " lines
    bool parsed = false;             // the trace had the shape of one
};

// `win ARGS` in `folder` (its working directory, made if missing).
Session run_win(const std::filesystem::path& folder, const std::vector<std::string>& args);
// `win OPTIONS --script SCRIPT PROGRAM` in `folder`.
Session run_session(const std::filesystem::path& folder, const std::vector<std::string>& options,
                    const std::filesystem::path& script, const std::string& program);

// Every call of that name, at any depth, in the order they began.
std::vector<const Call*> find_calls(const std::vector<Call>& calls, const std::string& name);
std::vector<const Call*> find_calls(const Call& call, const std::string& name);
// The names of a call's direct inner calls.
std::vector<std::string> inner_names(const Call& call);

}  // namespace session_test
