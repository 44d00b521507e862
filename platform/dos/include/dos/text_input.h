// A text-mode input stream as MS-DOS gives it: CR bytes vanish and the first Ctrl-Z ends the data.
#pragma once

#include <cstddef>

namespace dos {

class TextOutput;

// What get() returns once the stream has ended.
inline constexpr int END = -1;

class TextInput {
public:
    explicit TextInput(int fd) noexcept : fd_(fd) {}
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // Flush this output before every read of the descriptor, so a prompt is out before we wait.
    void tie(TextOutput* out) noexcept { tied_ = out; }

    // The next character (0..255), or END at the end of the data, at a Ctrl-Z or on a read error.
    int get() noexcept;

    // Skips leading white space, then consumes one word, whatever its length, leaving the white
    // space that ends it unread. Stores at most size - 1 characters and a terminating zero byte;
    // returns the length of the whole word, so a result >= size tells the caller it was cut.
    std::size_t read_word(char* word, std::size_t size) noexcept;

    // The stream has ended; later reads give END (or an empty word) without touching the descriptor.
    bool ended() const noexcept { return ended_; }
    // The stream ended on a read error rather than at the end of the data.
    bool failed() const noexcept { return failed_; }

private:
    int peek() noexcept;
    bool fill() noexcept;

    int fd_;
    TextOutput* tied_ = nullptr;
    unsigned char buf_[4096];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace dos
