// Scratch folders and a child process with piped standard streams, for the black-box tests.
#include "scratch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace test {

// Builds a folder from a map of names to contents, runs the program inside it and turns the folder
// back into such a map. put and files() share the markers of scratch.h, so a folder, FIFO or
// symbolic link reads back as it was put in, while a hard link reads back as plain contents.
// run_makeclone forks, prepares the child and serves its three pipes in one poll loop. The folder
// is deleted with its ScratchDir object, so results must be read before that.
ScratchDir::ScratchDir()
{
    std::string templ = (fs::temp_directory_path() / "makeclone-test-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    // Folders a test made unreadable must be opened again before they can be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& contents) const
{
    const fs::path p = fs::path(path_) / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
}

namespace {

bool starts_with(const std::string& s, const std::string& prefix, std::string& rest)
{
    if (s.rfind(prefix, 0) != 0) return false;
    rest = s.substr(prefix.size());
    return true;
}

}  // namespace

void ScratchDir::put(const Files& files) const
{
    const std::string symlink_mark = symlink_to(""), hard_link_mark = hard_link_to("");
    std::string target;
    for (const auto& [name, contents] : files) {
        const fs::path p = fs::path(path_) / name;
        if (contents == FOLDER) {
            fs::create_directories(p);
        } else if (contents == FIFO) {
            if (::mkfifo(p.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
        } else if (starts_with(contents, symlink_mark, target)) {
            fs::create_symlink(target, p);
        } else if (!starts_with(contents, hard_link_mark, target)) {
            write(name, contents);
        }
    }
    // Once every file they may name is there.
    for (const auto& [name, contents] : files)
        if (starts_with(contents, hard_link_mark, target))
            fs::create_hard_link(fs::path(path_) / target, fs::path(path_) / name);
}

Files ScratchDir::files() const
{
    Files found;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        const std::string name = entry.path().lexically_relative(path_).string();
        // Tested first, because the is_fifo and is_directory checks follow a link and would report
        // on its target.
        if (entry.is_symlink()) {
            found[name] = symlink_to(fs::read_symlink(entry.path()).string());
        } else if (entry.is_fifo()) {
            found[name] = FIFO;  // opening it would wait for a writer
        } else if (entry.is_directory()) {
            found[name] = FOLDER;
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            found[name] = text.str();
        }
    }
    return found;
}

namespace {

void pipe_or_throw(int fds[2])
{
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

RunResult run_makeclone(const std::string& dir, const RunOptions& options)
{
    int in[2], out[2], err[2];
    pipe_or_throw(in);
    pipe_or_throw(out);
    pipe_or_throw(err);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // Streams 0 to 2 keep their copies. A write end of the input pipe left open here would
        // keep the child from ever seeing the end of its input.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        // Status 126 tells a failed preparation from 127, a failed exec. _exit skips the exit
        // handlers and unflushed buffers that the child has copied from the test program.
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::umask(022);
        if (options.file_size_limit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
            const rlimit limit{static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.user != 0) {
            // The leak checker cannot stop the world once the process has given up root.
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            // Groups go first, since after setuid the process no longer has the right to change
            // them.
            if (::setgroups(options.groups.size(), options.groups.data()) != 0 || ::setgid(options.group) != 0 ||
                ::setuid(options.user) != 0)
                ::_exit(126);
        }
        ::execl(MAKECLONE_PATH, "makeclone", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::signal(SIGPIPE, SIG_IGN);  // the program may end before it has read all its input

    RunResult result;
    std::size_t sent = 0;
    int to_child = in[1];
    if (options.input.empty()) {
        ::close(to_child);
        to_child = -1;
    }
    int open_outputs = 2;
    while (open_outputs > 0 || to_child >= 0) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
        // The ten seconds start afresh with each call, so silence is limited, not the total time.
        // A program killed here reports 128 + 9 = 137.
        if (::poll(fds, 3, 10000) <= 0) {
            ::kill(pid, SIGKILL);  // a hung program fails its test, never the whole run
            break;
        }
        for (int k = 0; k < 2; ++k) {
            // A hang-up may be reported without POLLIN; reading on any event then gets 0 bytes and
            // closes that end.
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[k].fd, buf, sizeof buf);
            if (n > 0) {
                (k == 0 ? result.out : result.err).append(buf, static_cast<std::size_t>(n));
            } else {
                ::close(fds[k].fd);
                (k == 0 ? out[0] : err[0]) = -1;
                --open_outputs;
            }
        }
        if (to_child >= 0 && fds[2].revents != 0) {
            const ssize_t n = ::write(to_child, options.input.data() + sent, options.input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            // A failed write means that the program closed its input or ended early, which a case
            // may expect, so the rest is dropped without an error.
            if (n <= 0 || sent == options.input.size()) {
                ::close(to_child);
                to_child = -1;
            }
        }
    }
    // After a normal end all three are already -1; after a kill some may still be open.
    for (int fd : {out[0], err[0], to_child})
        if (fd >= 0) ::close(fd);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

}  // namespace test
