// Finding the image in an executable's ELF sections and loading a copy of it.
#include "module_image.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace win16 {

namespace {

// The ELF records of this build's word size: an image is a program of the same build.
using FileHeader = ElfW(Ehdr);
using SectionHeader = ElfW(Shdr);
constexpr unsigned char native_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// The bytes of a named section of an ELF file of this build, checked against the file's size.
bool read_section(const std::string& path, const char* wanted, std::vector<char>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // Read in one go: a program is megabytes, and every instance started reads it again.
    in.seekg(0, std::ios::end);
    std::vector<char> file(std::size_t(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(file.data(), std::streamsize(file.size()))) file.clear();
    auto fits = [&](std::uint64_t offset, std::uint64_t size) {
        return offset <= file.size() && size <= file.size() - offset;
    };
    FileHeader eh;
    if (!fits(0, sizeof eh) || (std::memcpy(&eh, file.data(), sizeof eh), std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) ||
        eh.e_ident[EI_CLASS] != native_class || eh.e_shentsize != sizeof(SectionHeader)) {
        error = path + " is not a program of this machine";
        return false;
    }
    auto section = [&](unsigned i, SectionHeader& sh) {
        std::uint64_t at = eh.e_shoff + std::uint64_t(i) * sizeof sh;
        if (!fits(at, sizeof sh)) return false;
        std::memcpy(&sh, file.data() + at, sizeof sh);
        return true;
    };
    SectionHeader names;
    if (eh.e_shstrndx >= eh.e_shnum || !section(eh.e_shstrndx, names) || !fits(names.sh_offset, names.sh_size)) {
        error = path + " has no section names";
        return false;
    }
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        SectionHeader sh;
        if (!section(i, sh) || sh.sh_name >= names.sh_size) continue;
        const char* name = file.data() + names.sh_offset + sh.sh_name;
        std::size_t room = names.sh_size - sh.sh_name;
        if (strnlen(name, room) == room || std::strcmp(name, wanted) != 0) continue;
        if (!fits(sh.sh_offset, sh.sh_size)) break;
        out.assign(file.begin() + long(sh.sh_offset), file.begin() + long(sh.sh_offset + sh.sh_size));
        return true;
    }
    error = path + " is not a Windows program of this session";
    return false;
}

}  // namespace

ModuleImage::~ModuleImage() = default;  // a loaded copy stays mapped for the rest of the session

std::unique_ptr<ModuleImage> ModuleImage::load(const std::string& path, std::string& error) {
    std::vector<char> bytes;
    if (!read_section(path, ".win16image", bytes, error)) return nullptr;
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
