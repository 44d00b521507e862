// Module images. Each Windows program's executable carries its program once more as a shared
// object, in the section .win16image. Starting a further instance of a program, or another
// program, in a running session loads a fresh copy of that image: its own data for the instance,
// the program's code exactly as written, and its calls into the system bound to the KERNEL,
// USER, GDI and COMMDLG that the session already runs (shared libraries, loaded once).
#pragma once

#include <windows.h>

#include "module_descriptor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace win16 {

// The ELF section in which an executable carries its module image.
inline constexpr const char* kModuleImageSection = ".win16image";

// Reads exactly `size` bytes at `offset` of an open file; false at its end or on an error.
bool read_at(int fd, std::uint64_t offset, void* into, std::size_t size);

// Where a named section of an open ELF file of either word size lies, checked against the file's
// size. Only the file's header, its section table and the section names are read.
struct ElfSection {
    enum Found { yes, not_elf, no_names, no } found = not_elf;
    unsigned char elf_class = 0;  // ELFCLASS32 or ELFCLASS64, once the file is known to be ELF
    std::uint64_t offset = 0, size = 0;
};
ElfSection find_elf_section(int fd, std::uint64_t file_size, const char* wanted);

// Makes room at once in the process's table of open files for the copies that later loads keep
// open. The kernel grows the table by doubling, and while other threads share it each growth waits
// for every processor to pass a quiescent point, milliseconds on a busy machine: made when the
// first task starts, while the session's thread runs alone, it costs a few system calls.
void reserve_image_descriptors();

class ModuleImage {
public:
    ~ModuleImage();
    ModuleImage(const ModuleImage&) = delete;
    ModuleImage& operator=(const ModuleImage&) = delete;

    // Loads a fresh copy of the image that the executable at `path` carries; null, with the
    // reason in `error`, when it carries none or it does not load. The image is read from the
    // file once for as long as the path names the same unchanged file.
    static std::unique_ptr<ModuleImage> load(const std::string& path, std::string& error);

    const ModuleDescriptor& module() const { return *module_; }
    void* handle() const { return handle_; }
    win16_abi::WinMainProc winmain() const { return winmain_; }

private:
    ModuleImage() = default;
    void* handle_ = nullptr;
    int fd_ = -1;  // the copy in memory, open while it is loaded
    const ModuleDescriptor* module_ = nullptr;
    win16_abi::WinMainProc winmain_ = nullptr;
};

}  // namespace win16
