// A file opened for writing in text mode whose old contents stay whole until the new are complete.
//
// The text goes to a new file beside the target and is moved over it only by a successful
// close(), so a full disk or an I/O error never leaves a truncated or partial file behind.
#pragma once

#include <string>

#include "dos/text_output.h"

namespace dos {

class OutputFile {
public:
    // Opens path for writing: fails (is_open() false) where the target could not be written, such
    // as a read-only file, a directory or a missing directory. The target is not touched yet.
    explicit OutputFile(const char* path);
    // Without a successful close(), the new text is thrown away and the target stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool is_open() const noexcept { return fd_ >= 0; }
    void put(char c) noexcept { out_.put(c); }

    // Writes out the text and puts it in the target's place, keeping an existing target's
    // permission bits and, where this user may set them, its owner and group. A symbolic link is
    // written through to the file it names; a hard link is split, the other names keeping the old
    // text. False, with the target untouched, when any write, the close or the move fails.
    bool close() noexcept;

private:
    void discard() noexcept;

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    TextOutput out_;
};

}  // namespace dos
