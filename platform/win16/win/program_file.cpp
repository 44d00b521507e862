// Whether an executable is a Windows program: it carries a module image.
#include "program_file.h"

#include "module_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win16 {

std::string check_program(const std::string& path, const std::string& name) {
    if (access(path.c_str(), X_OK) != 0) return "program '" + name + "' not found";
    const std::string not_windows = name + " is not a Windows program";
    // Non-blocking, so that a FIFO named as the program cannot hold win up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return not_windows;
    struct stat st{};
    // An image of either word size, and not empty, makes a Windows program.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        const ElfSection image = find_elf_section(fd, std::uint64_t(st.st_size), kModuleImageSection);
        ok = image.found == ElfSection::yes && image.size > 0;
    }
    close(fd);
    return ok ? std::string() : not_windows;
}

}  // namespace win16
