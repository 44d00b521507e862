// A file opened for reading in text mode, as a makefile is read.
#pragma once

#include "dos/text_input.h"

namespace dos {

class InputFile {
public:
    // Opens an existing regular file; never creates one. A folder, a FIFO or a device is refused
    // without waiting and without a byte read. is_open() tells whether it worked.
    explicit InputFile(const char* path) noexcept;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const noexcept { return fd_ >= 0; }
    int get() noexcept { return is_open() ? in_.get() : END; }
    // Reading stopped on an I/O fault, not at the end of the file.
    bool failed() const noexcept { return in_.failed(); }
    void close() noexcept;

private:
    int fd_;
    TextInput in_;
};

}  // namespace dos
