// The start-up of every Windows program: it plays the part of the build environment's start-up
// code and of Windows itself starting a program. Started by `win`, it sets up the session the
// options ask for and calls WinMain; started any other way, it runs the MS-DOS stub.
#include "startup.h"

#include <windows.h>

#include "module_description.h"
#include "options.h"
#include "printable.h"
#include "script.h"
#include "script_reader.h"
#include "session.h"
#include "session_loop.h"
#include "session_trace.h"
#include "trace.h"
#include "trace_output.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace win16;

namespace {

int dos_stub() {
    std::fputs("This program requires Microsoft Windows.\r\n", stdout);
    std::fflush(stdout);
    return 1;
}

// A scripted session's tasks take turns and never run at once: one processor serves them as well
// as many, and handing the turn on is then a switch on that processor, not the waking of a thread
// on another one, which on a busy machine (or one whose idle processors sleep) is where most of
// a short session's time goes. A session on the desktop keeps every processor for the desktop's
// own threads.
void keep_to_one_processor() {
    const int cpu = sched_getcpu();
    if (cpu < 0 || cpu >= CPU_SETSIZE) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);  // refused, the session runs as it would have
}

// A script error, already in its form "NAME:LINE: message".
[[noreturn]] void script_failure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(2);
}

[[noreturn]] void launcher_error(const std::string& message) {
    Trace::get().flush();
    std::fflush(stdout);
    std::fprintf(stderr, "win: %s\n", printable(message).c_str());
    std::_Exit(2);  // tasks may be waiting for their turn: nothing is left to tidy
}

// The whole script, read and checked before the session starts; `identity` is its file's, when
// it is a regular file, so that the trace cannot be written over it.
std::unique_ptr<Script> load_script(const std::string& where, std::optional<FileIdentity>& identity) {
    const bool from_stdin = where == "-";
    const std::string shown = from_stdin ? "from standard input" : where;
    const int fd = from_stdin ? STDIN_FILENO : open(where.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) launcher_error("cannot read the script " + shown + ": " + std::strerror(errno));
    identity = regular_file_identity(fd);
    std::vector<ScriptLine> lines;
    int error_line = 0;
    std::string error;
    const bool read = read_script(fd, lines, error_line, error);
    if (!from_stdin) close(fd);
    // Errors name a script on standard input "script", as a file is named by its path.
    const std::string name = from_stdin ? "script" : where;
    if (!read && error_line == 0) launcher_error("cannot read the script " + shown + ": " + error);
    if (!read) script_failure(script_error(name, error_line, error));
    auto script = Script::check(lines, name, error);
    if (!script) script_failure(error);
    return script;
}

// The session's first program: the executable's own (module and winmain), or the one at `path`,
// from a fresh copy of its module image.
struct FirstProgram {
    const ModuleDescriptor* module = nullptr;
    WinMainProc winmain = nullptr;
    std::string path;
};

int run_session(const SessionOptions& options, bool started_by_win, const FirstProgram& first);

}  // namespace

int win16_run_session(const SessionOptions& options, const std::string& path) {
    FirstProgram first;
    first.path = path;
    return run_session(options, true, first);
}

int win16_start_program(int argc, char** argv, const ModuleDescriptor& module, int (*winmain)(WORD, WORD, LPSTR, int)) {
    const char* request = std::getenv(kSessionVariable);
    std::optional<SessionOptions> options;
    if (request) {
        auto args = decode_options(request);
        unsetenv(kSessionVariable);
        if (!args) launcher_error(std::string("the session's options in ") + kSessionVariable + " are not win's");
        std::string error;
        options = parse_options(*args, error);
        if (!options) launcher_error(error);
    } else {
        // Not started by win: on a desktop the program opens a session of its own there; with
        // no desktop it is a Windows program under MS-DOS.
        if (!desktop_named()) return dos_stub();
        options.emplace();
        options->program = argc > 0 ? argv[0] : "";
        if (argc > 1) options->args.assign(argv + 1, argv + argc);
    }
    if (options->describe) {
        std::fputs(describe_module(module).c_str(), stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            launcher_error(std::string("cannot write the description: ") + std::strerror(errno));
        return 0;
    }
    FirstProgram first;
    first.module = &module;
    first.winmain = winmain;
    return run_session(*options, request != nullptr, first);
}

namespace {

int run_session(const SessionOptions& options, bool started_by_win, const FirstProgram& first) {
    std::unique_ptr<InputSource> source;
    std::optional<FileIdentity> script_file;
    if (options.script) {
        source = load_script(*options.script, script_file);
        keep_to_one_processor();  // before the first task's thread, which inherits it
    }
    configure_session(options);
    if (!source) {
        std::string program = options.program.substr(options.program.rfind('/') + 1);
        std::string why;
        source = open_desktop_session(program, why);
        if (!source && !started_by_win) return dos_stub();
        if (!source) launcher_error("no desktop display could be opened (" + why + "); give a script with --script FILE");
    }
    // A scripted session traces to standard output unless told otherwise; an interactive one
    // only when asked.
    std::FILE* trace_out = nullptr;
    if (options.script || options.trace) {
        std::string error;
        trace_out = open_trace(options.trace.value_or("-"), script_file, error);
        if (!trace_out) launcher_error(error);
    }
    static SessionTrace trace;  // lives until the process ends, however it ends
    // The page never replaces the script or the text trace.
    std::vector<FileIdentity> taken;
    if (script_file) taken.push_back(*script_file);
    if (trace_out) {
        struct stat st{};
        bool to_file = options.trace && *options.trace != "-";
        if (to_file && ::stat(options.trace->c_str(), &st) == 0) taken.push_back({st.st_dev, st.st_ino});
        if (!to_file)
            if (std::optional<FileIdentity> out = regular_file_identity(STDOUT_FILENO)) taken.push_back(*out);
    }
    std::string error = trace.configure(options, trace_out, taken);
    if (!error.empty()) launcher_error(error);
    source = trace.wrap(std::move(source), options.script.has_value());
    // A page that cannot be written is win's own error, as a lost trace is.
    SessionLoop::before_exit = [] {
        std::string failed = trace.finish();
        if (failed.empty()) return;
        Trace::get().flush();  // the text trace is whole all the same
        launcher_error(failed);
    };

    SessionLoop session(*source, options.script.has_value());
    error = first.module ? session.start_own(*first.module, first.winmain, options.args, options.show)
                         : session.start(first.path, options.args, options.show);
    if (!error.empty()) launcher_error(error);
    for (const SessionOptions::Program& p : options.more) {
        error = session.start(program_path(p.name), p.args, SW_SHOWNORMAL);
        if (!error.empty()) launcher_error(error);
    }
    int status = session.run();
    Trace::get().note("# exit status " + std::to_string(status));
    SessionLoop::before_exit();
    Trace::get().set_output(nullptr);
    close_trace(trace_out);
    return status & 0xFF;
}

}  // namespace
