// The MS-DOS console: standard input tied to standard output, both in text mode.
#pragma once

#include <cstddef>

#include "dos/text_input.h"
#include "dos/text_output.h"

namespace dos {

class Console {
public:
    // Output is flushed after every operation when out_fd is a terminal, else buffered.
    Console(int in_fd, int out_fd) noexcept;
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void write(const char* s) noexcept { out_.write(s); }
    void flush() noexcept { out_.flush(); }

    // Reads a name word from standard input (see TextInput::read_word), pending output first.
    std::size_t read_word(char* word, std::size_t size) noexcept { return in_.read_word(word, size); }

    // Ends the program with this status once pending output is out.
    [[noreturn]] void exit(int status);

    // For in-process tests only: called by exit() before the process would end. A handler that
    // throws lets a test catch the end of the program; one that returns changes nothing.
    using ExitHandler = void (*)(int status);
    static void set_exit_handler(ExitHandler handler) noexcept;

    TextInput& in() noexcept { return in_; }
    TextOutput& out() noexcept { return out_; }

private:
    TextOutput out_;
    TextInput in_;
};

// The program's own console on descriptors 0 and 1, made on first use, flushed at exit.
Console& console();

}  // namespace dos
