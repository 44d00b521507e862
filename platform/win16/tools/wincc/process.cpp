// Child processes by posix_spawnp, which searches PATH as a shell would.
#include "process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Starts the whole batch of commands before waiting for any, then collects the exit statuses in a
// second pass. A command that cannot be started is reported and makes the result false, but the
// others still run.
extern char** environ;

namespace wincc {

bool run_all(const std::vector<Command>& commands, bool verbose) {
    std::vector<pid_t> children;
    bool ok = true;
    for (const Command& command : commands) {
        if (verbose) {
            std::string line;
            for (const std::string& word : command) line += (line.empty() ? "" : " ") + word;
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_t pid;
        // posix_spawnp returns the error number instead of setting errno, so the message is made
        // from the return value.
        int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
        if (error) {
            std::fprintf(stderr, "wincc: cannot run %s: %s\n", argv[0], std::strerror(error));
            ok = false;
            continue;
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // A signal may interrupt the wait before the child has ended; only that case is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child killed by a signal has no exit status and counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    return ok;
}

}  // namespace wincc
