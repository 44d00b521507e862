// win: runs a Windows program of this project in a session. It checks the options, finds the
// program, and starts it with the session's options in its environment.
#include "options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace win16;

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "win: %s\n", message.c_str());
    std::exit(2);
}

// A name without a folder is looked for beside win itself, where the build puts the programs.
std::string find_program(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return name;
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/') + 1);
    return dir + name;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parse_options(args, error);
    if (!options) fail(error);
    std::string path = find_program(options->program);
    if (access(path.c_str(), X_OK) != 0) fail("program '" + options->program + "' not found");
    struct stat spool{};
    if (stat(options->spool.c_str(), &spool) != 0 || !S_ISDIR(spool.st_mode))
        fail("the spool folder '" + options->spool + "' is not a folder");
    // Without a script the program's start-up opens the session on the desktop, and says so
    // itself when there is no display to show it on.
    if (setenv(kSessionVariable, encode_options(args).c_str(), 1) != 0) fail("cannot pass the session's options");
    std::vector<char*> child;
    child.push_back(const_cast<char*>(path.c_str()));
    for (std::string& a : options->args) child.push_back(a.data());
    child.push_back(nullptr);
    execv(path.c_str(), child.data());
    fail("cannot start " + path + ": " + std::strerror(errno));
}
