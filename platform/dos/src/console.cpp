// The console object and the program's end: output is always flushed before the process goes.
#include "dos/console.h"

#include <cstdlib>
#include <unistd.h>

namespace dos {

namespace {

Console::ExitHandler exit_handler = nullptr;

TextOutput::Flushing flushing_for(int fd) noexcept
{
    return ::isatty(fd) ? TextOutput::Flushing::every_operation : TextOutput::Flushing::when_full;
}

}  // namespace

Console::Console(int in_fd, int out_fd) noexcept : out_(out_fd, flushing_for(out_fd)), in_(in_fd)
{
    in_.tie(&out_);
}

Console::~Console()
{
    out_.flush();
}

void Console::exit(int status)
{
    out_.flush();
    if (exit_handler != nullptr) exit_handler(status);
    std::exit(status);
}

void Console::set_exit_handler(ExitHandler handler) noexcept
{
    exit_handler = handler;
}

Console& console()
{
    static Console the_console(STDIN_FILENO, STDOUT_FILENO);
    return the_console;
}

}  // namespace dos
