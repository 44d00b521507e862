// A text-mode output stream as MS-DOS gives it: every LF goes out as CR LF.
#pragma once

#include <cstddef>

namespace dos {

class TextOutput {
public:
    enum class Flushing {
        when_full,        // a file or a pipe: buffered, flushed when asked or when the buffer fills
        every_operation,  // a character device such as the console: flushed after each put or write
    };

    TextOutput(int fd, Flushing flushing) noexcept : fd_(fd), flushing_(flushing) {}
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void put(char c) noexcept;
    void write(const char* s) noexcept;

    // Writes out what is pending; false once any write has failed (the error stays).
    bool flush() noexcept;
    bool failed() const noexcept { return failed_; }

private:
    void append(char c) noexcept;
    void operation_done() noexcept;

    int fd_;
    Flushing flushing_;
    char buf_[4096];
    std::size_t len_ = 0;
    bool failed_ = false;
};

}  // namespace dos
