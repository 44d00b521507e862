// Opening and closing a text-mode input file on a POSIX descriptor.
#include "dos/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// Opens path for reading only if it is a regular file. The open itself never waits: a FIFO
// without a writer would otherwise hold the program for ever before it could be looked at.
int open_regular_file(const char* path) noexcept
{
    const int fd = ::open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

InputFile::InputFile(const char* path) noexcept : fd_(open_regular_file(path)), in_(fd_)
{
}

InputFile::~InputFile()
{
    close();
}

void InputFile::close() noexcept
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace dos
