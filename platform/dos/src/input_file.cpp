// Opening and closing a text-mode input file on a POSIX descriptor.
#include "dos/input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dos {

InputFile::InputFile(const char* path) noexcept
    : fd_(::open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC)), in_(fd_)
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
