// Scripted sessions: `win` run as a child process, its trace parsed by indentation and braces.
#include "session_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace session_test {
namespace {

// Starts `win` in a folder, captures its two output streams in files, and turns the trace into a
// tree of calls. run_session only arranges the arguments and hands them to run_win, which forks,
// waits, reads the captures back and passes the trace to parse_trace. The parser keeps a stack of
// open calls and checks the indentation of call lines against its depth. The find_calls overloads
// and inner_names then question the finished tree, and the pointers that find_calls returns point
// into that tree.
std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The end of the argument list that opens at text[open], past string literals and records.
std::size_t closing_paren(const std::string& text, std::size_t open) {
    // Parentheses and braces share one count, which the bracket at `open` raises to 1. In `(a,
    // {b=")"})` the quoted bracket is skipped, the brace brings the count back to 1 and the last
    // parenthesis to 0.
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        else if (c == '(' || c == '{') ++depth;
        else if ((c == ')' || c == '}') && --depth == 0) return i;
    }
    return std::string::npos;
}

// "NAME(ARGS)" and what follows it: " = RESULT", " {" or nothing.
bool parse_head(const std::string& text, Call& call, std::string& tail) {
    const std::size_t open = text.find('(');
    if (open == std::string::npos || open == 0) return false;
    const std::size_t close = closing_paren(text, open);
    if (close == std::string::npos) return false;
    call.name = text.substr(0, open);
    call.args = text.substr(open + 1, close - open - 1);
    tail = text.substr(close + 1);
    return true;
}

bool parse_trace(const std::string& out, std::vector<Call>& top, std::vector<std::string>& notes) {
    // These pointers into vectors stay valid because a list gets no new element while its last
    // call is open: new calls go into that call's `inside` until its closing line pops it.
    std::vector<Call*> open;  // the calls whose "{" is not closed yet
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# ", 0) == 0) {
            notes.push_back(line.substr(2));
            continue;
        }
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) return false;
        // With two calls open, an inner call must be indented by 4 and the brace that closes the
        // inner one by 2. A mismatch ends the parse, and the calls read so far stay in `top`.
        if (indent != 2 * open.size() && !(line[indent] == '}' && indent + 2 == 2 * open.size())) return false;
        const std::string text = line.substr(indent);
        if (text[0] == '}') {
            if (open.empty()) return false;
            // A bare "}" leaves the result empty, as for a void call.
            if (text.rfind("} = ", 0) == 0) open.back()->result = text.substr(4);
            open.pop_back();
            continue;
        }
        Call call;
        std::string tail;
        if (!parse_head(text, call, tail)) return false;
        std::vector<Call>& where = open.empty() ? top : open.back()->inside;
        where.push_back(std::move(call));
        if (tail == " {") open.push_back(&where.back());
        else if (tail.rfind(" = ", 0) == 0) where.back().result = tail.substr(3);
        else if (!tail.empty()) return false;
    }
    // A trace that stops inside a call fails here; an empty one passes.
    return open.empty();
}

void collect(const std::vector<Call>& calls, const std::string& name, std::vector<const Call*>& found) {
    // A call is added before its inner calls are searched, which gives the order in which they
    // began.
    for (const Call& c : calls) {
        if (c.name == name) found.push_back(&c);
        collect(c.inside, name, found);
    }
}

}  // namespace

Session run_win(const std::filesystem::path& folder, const std::vector<std::string>& win_args) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path out_file = folder / ".trace", err_file = folder / ".stderr";
    std::vector<std::string> argv = {WIN_EXE};
    argv.insert(argv.end(), win_args.begin(), win_args.end());

    Session s;
    // The output goes to files, so the child cannot block on a full pipe while the parent just
    // waits. There is no time limit here.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit leaves without running the parent's exit handlers or flushing its copied stdio
        // buffers. A failed open, chdir or exec shows up as status 127.
        if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int wstatus = 0;
    // A failed fork or a death by signal leaves the status at -1.
    if (pid > 0 && ::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) s.status = WEXITSTATUS(wstatus);
    s.out = file_text(out_file);
    s.err = file_text(err_file);
    // The capture files go before the return, so a test that lists the folder does not find them.
    std::filesystem::remove(out_file);
    std::filesystem::remove(err_file);
    s.parsed = parse_trace(s.out, s.calls, s.notes);
    return s;
}

Session run_session(const std::filesystem::path& folder, const std::vector<std::string>& options,
                    const std::filesystem::path& script, const std::string& program) {
    std::vector<std::string> args = options;
    // The child has already changed to `folder` when `win` starts, so a relative script path is
    // looked up from there.
    args.insert(args.end(), {"--script", script.string(), program});
    return run_win(folder, args);
}

std::vector<const Call*> find_calls(const std::vector<Call>& calls, const std::string& name) {
    std::vector<const Call*> found;
    collect(calls, name, found);
    return found;
}

// The search begins with the inner calls, so a WNDPROC call asked for "WNDPROC" yields the nested
// ones and not itself.
std::vector<const Call*> find_calls(const Call& call, const std::string& name) { return find_calls(call.inside, name); }

std::vector<std::string> inner_names(const Call& call) {
    std::vector<std::string> names;
    for (const Call& c : call.inside) names.push_back(c.name);
    return names;
}

}  // namespace session_test
