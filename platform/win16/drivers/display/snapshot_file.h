// Where a snapshot's bytes go: only a new file or a regular file that may be written is written,
// and a reader sees the old picture or the new one, never half of one (see png_file.h).
#pragma once

#include <span>
#include <string>
#include <sys/stat.h>

namespace win16 {

// The file a snapshot will replace, as found before its bytes are made.
struct SnapshotTarget {
    std::string path;   // a symbolic link's target, else the path as given
    bool exists = false;
    struct stat was{};  // when it exists
};

// Checks the path (no folder, device, FIFO or read-only file); false, with `error`, if refused.
bool find_snapshot_target(const std::string& path, SnapshotTarget& target, std::string& error);

// Puts the bytes at the target: written beside it and renamed over it, or, for a file with
// several names, written in place so that every name shows them.
bool replace_snapshot(const SnapshotTarget& target, std::span<const unsigned char> bytes, std::string& error);

}  // namespace win16
