// Finding the image in an executable's ELF sections and loading a copy of it.
#include "module_image.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace win16 {

// Reads exactly `size` bytes at `offset`.
bool read_at(int fd, std::uint64_t offset, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = pread(fd, bytes, size, off_t(offset));
        if (n <= 0) return false;
        bytes += n;
        offset += std::uint64_t(n);
        size -= std::size_t(n);
    }
    return true;
}

namespace {

template <class Ehdr, class Shdr>
ElfSection find_section(int fd, std::uint64_t file_size, const char* wanted, unsigned char elf_class) {
    ElfSection found{ElfSection::not_elf, elf_class};
    Ehdr eh;
    if (!read_at(fd, 0, &eh, sizeof eh) || eh.e_shentsize != sizeof(Shdr)) return found;
    found.found = ElfSection::no_names;
    auto fits = [&](std::uint64_t offset, std::uint64_t size) { return offset <= file_size && size <= file_size - offset; };
    if (eh.e_shstrndx >= eh.e_shnum) return found;
    // The section table and its names are read whole, each in one read.
    std::vector<Shdr> sections(eh.e_shnum);
    const std::uint64_t table_size = std::uint64_t(eh.e_shnum) * sizeof(Shdr);
    if (!fits(eh.e_shoff, table_size) || !read_at(fd, eh.e_shoff, sections.data(), std::size_t(table_size))) return found;
    const Shdr& names = sections[eh.e_shstrndx];
    // A table of names larger than this is no executable of this build.
    constexpr std::uint64_t kMaxNames = 1 << 20;
    if (names.sh_size == 0 || names.sh_size > kMaxNames || !fits(names.sh_offset, names.sh_size)) return found;
    std::vector<char> name_bytes(std::size_t(names.sh_size));
    if (!read_at(fd, names.sh_offset, name_bytes.data(), name_bytes.size())) return found;
    found.found = ElfSection::no;
    const std::size_t wanted_size = std::strlen(wanted) + 1;
    for (const Shdr& sh : sections) {
        if (sh.sh_name >= name_bytes.size() || name_bytes.size() - sh.sh_name < wanted_size) continue;
        if (std::memcmp(name_bytes.data() + sh.sh_name, wanted, wanted_size) != 0) continue;
        if (fits(sh.sh_offset, sh.sh_size)) found = {ElfSection::yes, elf_class, sh.sh_offset, sh.sh_size};
        break;
    }
    return found;
}

// An image is a program of the same build, of this build's word size.
constexpr unsigned char native_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// The bytes of a named section of an open ELF file of this build.
bool read_section(int fd, std::uint64_t file_size, const std::string& path, const char* wanted, std::vector<char>& out,
                  std::string& error) {
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    const ElfSection section = find_elf_section(fd, file_size, wanted);
    if (section.found == ElfSection::not_elf || section.elf_class != native_class)
        return fail(path + " is not a program of this machine");
    if (section.found == ElfSection::no_names) return fail(path + " has no section names");
    out.resize(std::size_t(section.size));
    if (section.found == ElfSection::no || !read_at(fd, section.offset, out.data(), out.size()))
        return fail(path + " is not a Windows program of this session");
    return true;
}

}  // namespace

ElfSection find_elf_section(int fd, std::uint64_t file_size, const char* wanted) {
    unsigned char ident[EI_NIDENT];
    if (!read_at(fd, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return {};
    if (ident[EI_CLASS] == ELFCLASS64) return find_section<Elf64_Ehdr, Elf64_Shdr>(fd, file_size, wanted, ELFCLASS64);
    if (ident[EI_CLASS] == ELFCLASS32) return find_section<Elf32_Ehdr, Elf32_Shdr>(fd, file_size, wanted, ELFCLASS32);
    return {};
}

namespace {

// An executable's image as last read, and the file it was read from: while the path names the
// same unchanged file, a further instance copies these bytes rather than reading them again.
struct ReadImage {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    std::vector<char> bytes;

    bool of(const struct stat& st) const {
        return device == st.st_dev && inode == st.st_ino && size == st.st_size && modified.tv_sec == st.st_mtim.tv_sec &&
               modified.tv_nsec == st.st_mtim.tv_nsec;
    }
};

// The image that the executable at `path` carries, read once per path and version of the file.
const std::vector<char>* image_bytes(const std::string& path, std::string& error) {
    static std::map<std::string, ReadImage> read;  // by path, as started
    // Non-blocking, so that a FIFO in the program's place cannot hold the session up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st{};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) close(fd);
        error = "cannot read " + path;
        return nullptr;
    }
    ReadImage& image = read[path];
    if (!image.of(st)) {
        image = ReadImage{st.st_dev, st.st_ino, st.st_size, st.st_mtim, {}};
        if (!read_section(fd, std::uint64_t(st.st_size), path, kModuleImageSection, image.bytes, error)) {
            close(fd);
            read.erase(path);
            return nullptr;
        }
    }
    close(fd);
    return &image.bytes;
}

}  // namespace

void reserve_image_descriptors() {
    // Room for a thousand, or as many as the process may open.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 2) return;
    const int highest = int(std::min<rlim_t>(limit.rlim_cur, 1024) - 1);
    const int any = open("/", O_PATH | O_CLOEXEC);
    if (any < 0) return;
    const int high = fcntl(any, F_DUPFD_CLOEXEC, highest);
    if (high >= 0) close(high);
    close(any);
}

ModuleImage::~ModuleImage() = default;  // a loaded copy stays mapped for the rest of the session

std::unique_ptr<ModuleImage> ModuleImage::load(const std::string& path, std::string& error) {
    const std::vector<char>* read = image_bytes(path, error);
    if (!read) return nullptr;
    const std::vector<char>& bytes = *read;
    // A copy in memory of its own, so that each load is a new copy with data of its own.
    int fd = memfd_create("win16-module", MFD_CLOEXEC);
    if (fd < 0) {
        error = "cannot make room for " + path;
        return nullptr;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            close(fd);
            error = "cannot copy the image of " + path;
            return nullptr;
        }
        done += std::size_t(n);
    }
    // The copy stays open for as long as it is loaded: the loader knows an object by its path,
    // and a path of a closed descriptor would come again for the next copy, which would then be
    // taken for this one and share its data.
    std::string where = "/proc/self/fd/" + std::to_string(fd);
    void* handle = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        close(fd);
        const char* why = dlerror();
        error = "cannot load " + path + (why ? std::string(": ") + why : std::string());
        return nullptr;
    }
    auto image = std::unique_ptr<ModuleImage>(new ModuleImage);
    image->handle_ = handle;
    image->fd_ = fd;
    image->module_ = static_cast<const ModuleDescriptor*>(dlsym(handle, "win16_module"));
    image->winmain_ = reinterpret_cast<win16_abi::WinMainProc>(dlsym(handle, "win16_image_winmain"));
    if (!image->module_ || !image->winmain_) {
        error = path + " carries an image without a module descriptor or WinMain";
        return nullptr;
    }
    return image;
}

}  // namespace win16
