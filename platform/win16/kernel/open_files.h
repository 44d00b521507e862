// The MS-DOS file handles of the session's tasks: each task numbers its own from 5 up (0 to 4
// are the standard devices), as its PSP does, and its files are closed when it ends.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <utility>

namespace win16 {

class OpenFiles {
public:
    static OpenFiles& get();

    // A handle for an open host file descriptor; -1 when the task has no room for another
    // (the descriptor is then closed).
    int add(int fd, WORD task);
    // The descriptor behind a task's handle; -1 when the handle is not that task's.
    int fd(int handle, WORD task) const;
    bool close(int handle, WORD task);
    void close_all(WORD task);

    // How many handles a task may hold at once: MS-DOS gives 20, SetHandleCount up to 255.
    UINT set_limit(WORD task, UINT count);

private:
    std::map<std::pair<WORD, int>, int> files_;  // (task, handle) -> host descriptor
    std::map<WORD, UINT> limits_;
};

}  // namespace win16
