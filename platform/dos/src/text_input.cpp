// Text-mode decoding of a byte stream: CR dropped, Ctrl-Z as the end marker, word reading.
#include "dos/text_input.h"

#include <cerrno>
#include <unistd.h>

#include "dos/text_output.h"

namespace dos {

namespace {

constexpr unsigned char CR = 0x0D;
constexpr unsigned char CTRL_Z = 0x1A;

bool is_space(int c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool TextInput::fill() noexcept
{
    if (ended_) return false;
    if (tied_ != nullptr) tied_->flush();
    for (;;) {
        const ssize_t n = ::read(fd_, buf_, sizeof buf_);
        if (n > 0) {
            pos_ = 0;
            len_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        // Once ended, stay ended: a terminal's end of input is not asked again.
        ended_ = true;
        // Interrupted reads were retried above, so a negative n is a real error and 0 the plain
        // end of the data.
        failed_ = n < 0;
        return false;
    }
}

// Leaves pos_ on the character it returns, so the caller consumes it by advancing pos_.
int TextInput::peek() noexcept
{
    for (;;) {
        if (pos_ == len_ && !fill()) return END;
        const unsigned char c = buf_[pos_];
        if (c == CR) {
            ++pos_;
            continue;
        }
        if (c == CTRL_Z) {
            ended_ = true;
            // Emptying the buffer sends the next peek() to fill(), which refuses because ended_ is
            // set; bytes after the Ctrl-Z stay unseen.
            pos_ = len_;
            return END;
        }
        return c;
    }
}

int TextInput::get() noexcept
{
    const int c = peek();
    if (c != END) ++pos_;
    return c;
}

std::size_t TextInput::read_word(char* word, std::size_t size) noexcept
{
    // fill() flushes only when the buffer has run out, so a word already buffered would otherwise
    // be taken with its prompt still pending.
    if (tied_ != nullptr) tied_->flush();
    int c = peek();
    while (c != END && is_space(c)) {
        ++pos_;
        c = peek();
    }
    std::size_t length = 0;
    while (c != END && !is_space(c)) {
        // With size 20, a 25-character word stores indexes 0 to 18, gets its zero at 19 and
        // returns 25.
        if (length + 1 < size) word[length] = static_cast<char>(c);
        ++length;
        ++pos_;
        c = peek();
    }
    if (size > 0) word[length < size ? length : size - 1] = '\0';
    return length;
}

}  // namespace dos
