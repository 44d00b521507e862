// The session's MS-DOS file handles (see open_files.h).
#include "open_files.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <unistd.h>

namespace win16 {

namespace {
// Keeps host descriptors in one map ordered by task, then handle, so a task's files form a single
// range that add() and close_all() walk. A descriptor given to add() belongs to the table: it is
// closed by close(), by close_all(), or at once when add() refuses it. close_all() also forgets
// the task's limit.
constexpr int kFirstHandle = 5;
constexpr UINT kDosHandles = 20;
constexpr UINT kMostHandles = 255;
}  // namespace

OpenFiles& OpenFiles::get() {
    static OpenFiles files;
    return files;
}

int OpenFiles::add(int fd, WORD task) {
    UINT limit = limits_.count(task) ? limits_[task] : kDosHandles;
    auto first = files_.lower_bound({task, 0});
    auto end = files_.upper_bound({task, INT_MAX});
    // The standard devices count against the task's table, as in a PSP.
    if (UINT(std::distance(first, end)) + kFirstHandle >= limit) {
        ::close(fd);
        return -1;
    }
    int handle = kFirstHandle;
    // Handles come in ascending order, so the first mismatch is the lowest free number: with 5, 6
    // and 8 in use, 7 is given.
    for (auto it = first; it != end && it->first.second == handle; ++it) ++handle;
    files_[{task, handle}] = fd;
    return handle;
}

int OpenFiles::fd(int handle, WORD task) const {
    auto it = files_.find({task, handle});
    return it == files_.end() ? -1 : it->second;
}

bool OpenFiles::close(int handle, WORD task) {
    auto it = files_.find({task, handle});
    if (it == files_.end()) return false;
    ::close(it->second);
    files_.erase(it);
    return true;
}

void OpenFiles::close_all(WORD task) {
    auto first = files_.lower_bound({task, 0});
    auto end = files_.upper_bound({task, INT_MAX});
    for (auto it = first; it != end; ++it) ::close(it->second);
    files_.erase(first, end);
    limits_.erase(task);
}

UINT OpenFiles::set_limit(WORD task, UINT count) {
    // A request for 10 yields 20, and one for 300 yields 255.
    UINT limit = std::clamp(count, kDosHandles, kMostHandles);
    limits_[task] = limit;
    return limit;
}

}  // namespace win16
