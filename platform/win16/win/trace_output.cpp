// The trace's stream: a stdio stream over a file descriptor whose writes check every result.
#include "trace_output.h"

#include "printable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace win16 {

namespace {

struct Sink {
    int fd;
    std::string name;  // for the error: "standard output" or the file's name
};

[[noreturn]] void lost(const Sink& sink, int error) {
    const std::string message = "win: cannot write the trace to " + printable(sink.name) + ": " + std::strerror(error) + "\n";
    ssize_t ignored = write(2, message.data(), message.size());
    (void)ignored;
    std::_Exit(2);  // the session's tasks may hold the turn: nothing is left to tidy
}

ssize_t write_sink(void* cookie, const char* data, std::size_t size) {
    const Sink& sink = *static_cast<Sink*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(sink.fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) lost(sink, n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    return ssize_t(size);
}

int close_sink(void* cookie) {
    Sink* sink = static_cast<Sink*>(cookie);
    if (sink->fd != STDOUT_FILENO && close(sink->fd) != 0 && errno != EINTR) lost(*sink, errno);
    delete sink;
    return 0;
}

}  // namespace

std::optional<FileIdentity> regular_file_identity(int fd) {
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

std::FILE* open_trace(const std::string& where, const std::optional<FileIdentity>& script, std::string& error) {
    const bool to_stdout = where == "-";
    const std::string name = to_stdout ? "standard output" : where;
    // Opened without emptying it, so that the script's own file can be refused untouched.
    const int fd = to_stdout ? STDOUT_FILENO : open(where.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        error = "cannot write the trace to " + name + ": " + std::strerror(errno);
        return nullptr;
    }
    auto refuse = [&](std::string why) -> std::FILE* {
        if (!to_stdout) close(fd);
        error = std::move(why);
        return nullptr;
    };
    const std::optional<FileIdentity> file = regular_file_identity(fd);
    if (file && script && *file == *script) return refuse("the trace would be written over the script (" + name + ")");
    if (file && !to_stdout && ftruncate(fd, 0) != 0)
        return refuse("cannot write the trace to " + name + ": " + std::strerror(errno));
    auto sink = std::make_unique<Sink>(Sink{fd, name});
    std::FILE* stream = fopencookie(sink.get(), "w", {nullptr, write_sink, nullptr, close_sink});
    if (!stream) return refuse("cannot write the trace to " + name + ": " + std::strerror(errno));
    sink.release();  // the stream's now: close_sink lets it go
    // Fully buffered, at a terminal too: the trace hands over whole blocks, each time the session
    // waits for input, so someone watching sees each step as it completes.
    return stream;
}

void close_trace(std::FILE* trace) {
    if (trace) std::fclose(trace);
}

}  // namespace win16
