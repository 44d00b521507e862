// Text-mode encoding of a byte stream (LF -> CR LF), buffered, with a sticky error state.
#include "dos/text_output.h"

#include <cerrno>
#include <unistd.h>

namespace dos {

bool TextOutput::flush() noexcept
{
    std::size_t done = 0;
    while (!failed_ && done < len_) {
        const ssize_t n = ::write(fd_, buf_ + done, len_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            failed_ = true;
        }
    }
    // After a failure the rest is dropped: it can never reach its place in the stream.
    len_ = 0;
    return !failed_;
}

void TextOutput::append(char c) noexcept
{
    // Room for a CR LF pair, so a line end is never split across two flushes needlessly.
    if (len_ + 2 > sizeof buf_) flush();
    if (c == '\n') buf_[len_++] = '\r';
    buf_[len_++] = c;
}

void TextOutput::operation_done() noexcept
{
    if (flushing_ == Flushing::every_operation) flush();
}

void TextOutput::put(char c) noexcept
{
    append(c);
    operation_done();
}

void TextOutput::write(const char* s) noexcept
{
    while (*s != '\0') append(*s++);
    operation_done();
}

}  // namespace dos
