// Finding a module image among an executable's ELF section headers.
#include "program_file.h"

#include "module_image.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace win16 {

namespace {

// Whether the ELF file of one class (Ehdr, Shdr: 32- or 64-bit) has a non-empty section of
// that name lying inside the file. The section table and its names are read whole, each in one
// read, as the start of a session waits for this check.
template <class Ehdr, class Shdr>
bool has_section(int fd, std::uint64_t file_size, const char* wanted) {
    Ehdr eh;
    if (!read_at(fd, 0, &eh, sizeof eh) || eh.e_shentsize != sizeof(Shdr) || eh.e_shstrndx >= eh.e_shnum) return false;
    auto fits = [&](std::uint64_t offset, std::uint64_t size) { return offset <= file_size && size <= file_size - offset; };
    std::vector<Shdr> sections(eh.e_shnum);
    const std::uint64_t table_size = std::uint64_t(eh.e_shnum) * sizeof(Shdr);
    if (!fits(eh.e_shoff, table_size) || !read_at(fd, eh.e_shoff, sections.data(), std::size_t(table_size))) return false;
    const Shdr& names = sections[eh.e_shstrndx];
    // A table of names larger than this is no executable of this build.
    constexpr std::uint64_t kMaxNames = 1 << 20;
    if (names.sh_size > kMaxNames || !fits(names.sh_offset, names.sh_size)) return false;
    std::vector<char> name_bytes(std::size_t(names.sh_size));
    if (!read_at(fd, names.sh_offset, name_bytes.data(), name_bytes.size())) return false;
    const std::size_t wanted_size = std::strlen(wanted) + 1;
    for (const Shdr& sh : sections) {
        if (sh.sh_name >= name_bytes.size() || name_bytes.size() - sh.sh_name < wanted_size) continue;
        if (std::memcmp(name_bytes.data() + sh.sh_name, wanted, wanted_size) == 0)
            return sh.sh_size > 0 && fits(sh.sh_offset, sh.sh_size);
    }
    return false;
}

bool carries_module_image(int fd, std::uint64_t file_size) {
    unsigned char ident[EI_NIDENT];
    if (!read_at(fd, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return false;
    if (ident[EI_CLASS] == ELFCLASS64) return has_section<Elf64_Ehdr, Elf64_Shdr>(fd, file_size, kModuleImageSection);
    if (ident[EI_CLASS] == ELFCLASS32) return has_section<Elf32_Ehdr, Elf32_Shdr>(fd, file_size, kModuleImageSection);
    return false;
}

}  // namespace

std::string check_program(const std::string& path, const std::string& name) {
    if (access(path.c_str(), X_OK) != 0) return "program '" + name + "' not found";
    const std::string not_windows = name + " is not a Windows program";
    // Non-blocking, so that a FIFO named as the program cannot hold win up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return not_windows;
    struct stat st{};
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && carries_module_image(fd, std::uint64_t(st.st_size));
    close(fd);
    return ok ? std::string() : not_windows;
}

}  // namespace win16
