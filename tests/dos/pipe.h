// A pipe whose ends close with the test, and a non-blocking look at what is in it.
#pragma once

#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace test {

struct Pipe {
    int read_end = -1;
    int write_end = -1;

    Pipe()
    {
        int fds[2];
        if (::pipe(fds) == 0) {
            read_end = fds[0];
            write_end = fds[1];
            ::fcntl(read_end, F_SETFL, O_NONBLOCK);
        }
    }
    ~Pipe()
    {
        close_write();
        if (read_end >= 0) ::close(read_end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void send(const std::string& bytes) const
    {
        if (::write(write_end, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("pipe write failed");
    }
    void close_write()
    {
        if (write_end >= 0) ::close(write_end);
        write_end = -1;
    }
    // What has arrived so far, without waiting.
    std::string take() const
    {
        std::string got;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(read_end, buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
        return got;
    }
};

}  // namespace test
