// Where the trace goes: a file or standard output, through a stream that ends the session as
// win's own error (exit status 2) at the first write that fails, so that a lost trace is never
// taken for a good one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

namespace win16 {

// A file's identity, to tell whether two names lead to the same file.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file open on fd, if it is one.
std::optional<FileIdentity> regular_file_identity(int fd);

// Opens the trace at `where` ("-": standard output), emptied, refusing the script's own file.
// Null, with the reason in `error`, when it cannot be had.
std::FILE* open_trace(const std::string& where, const std::optional<FileIdentity>& script, std::string& error);

// Writes what is left and closes the trace; a failure ends the session as any write error does.
void close_trace(std::FILE* trace);

}  // namespace win16
