// The launcher, `win`: runs a Windows program of this project in a session. It checks the
// options, finds the program, and starts it with the session's options in its environment; a
// scripted session of a program built beside win runs in win's own process.
#include "options.h"
#include "printable.h"
#include "program_file.h"
#include "startup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace win16;

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "win: %s\n", printable(message).c_str());
    std::exit(2);
}

// win's own path, as the system resolved it when it started win (no link left in it).
std::string self_path() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = '\0';
    return self;
}

std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/')); }

// A name without a folder is looked for beside win itself, where the build puts the programs.
std::string find_program(const std::string& name, const std::string& self) {
    if (name.find('/') != std::string::npos || self.empty()) return name;
    return folder_of(self) + '/' + name;
}

bool is_open(int fd) { return fcntl(fd, F_GETFD) != -1; }

// A program beside win was built with it, against the session's shared object that win runs:
// its scripted session can run here, from the program's module image, without starting the
// program's executable only for it to do the same. Elsewhere (a program of another build, or
// a session on the desktop, which shows the program's own process) the program is started.
// Both paths are real ones (no link in them).
bool runs_here(const SessionOptions& options, const std::string& real_path, const std::string& self) {
    if (!options.script || options.describe || real_path.empty() || self.empty()) return false;
    return folder_of(real_path) == folder_of(self);
}

// A closed standard stream would be taken by the next file the session opens (the trace, a
// snapshot, a printed page), which would then receive what was meant for that stream. A stream
// the session reads or writes must be open; the others are opened on /dev/null.
void check_standard_streams(const SessionOptions& options) {
    if (options.script == "-" && !is_open(STDIN_FILENO)) fail("cannot read the script from standard input: it is closed");
    const bool trace_to_stdout = options.trace ? *options.trace == "-" : options.script.has_value();
    if (options.describe && !is_open(STDOUT_FILENO)) fail("cannot write the description to standard output: it is closed");
    if (trace_to_stdout && !is_open(STDOUT_FILENO)) fail("cannot write the trace to standard output: it is closed");
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (!is_open(fd) && open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) std::exit(2);
}

}  // namespace

int win16_launch(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parse_options(args, error);
    if (!options) fail(error);
    if (options->help) {
        std::fputs(kUsage, stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    }
    check_standard_streams(*options);
    // Every program of the command line is checked before anything runs: a file that carries
    // no module image is never started, not even to describe it.
    const std::string self = self_path();
    std::string path = find_program(options->program, self);
    if (std::string why = check_program(path, options->program); !why.empty()) fail(why);
    for (const SessionOptions::Program& p : options->more)
        if (std::string why = check_program(find_program(p.name, self), p.name); !why.empty()) fail(why);
    struct stat spool{};
    if (stat(options->spool.c_str(), &spool) != 0 || !S_ISDIR(spool.st_mode))
        fail("the spool folder '" + options->spool + "' is not a folder");
    // Without a script the program's start-up opens the session on the desktop, and says so
    // itself when there is no display to show it on.
    char real[PATH_MAX];
    if (options->script && realpath(path.c_str(), real) && runs_here(*options, real, self))
        return win16_run_session(*options, real);
    if (setenv(kSessionVariable, encode_options(args).c_str(), 1) != 0) fail("cannot pass the session's options");
    std::vector<char*> child;
    child.push_back(const_cast<char*>(path.c_str()));
    for (std::string& a : options->args) child.push_back(a.data());
    child.push_back(nullptr);
    execv(path.c_str(), child.data());
    fail("cannot start " + options->program + ": " + std::strerror(errno));
}
