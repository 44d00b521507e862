// KERNEL's resource functions: a program's own resources by type and name, of every type.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "open_files.h"
#include "resources.h"
#include "trace_format.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace win16;

namespace {

constexpr fmt::Name kResourceTypes[] = {
    {1, "RT_CURSOR"}, {2, "RT_BITMAP"},       {3, "RT_ICON"},         {4, "RT_MENU"},
    {5, "RT_DIALOG"}, {6, "RT_STRING"},       {7, "RT_FONTDIR"},      {8, "RT_FONT"},
    {9, "RT_ACCELERATOR"}, {10, "RT_RCDATA"}, {12, "RT_GROUP_CURSOR"}, {14, "RT_GROUP_ICON"},
};

// A name or type a program passes: MAKEINTRESOURCE, or a string it can read.
bool passable(const char* name) {
    return name && (reinterpret_cast<std::uintptr_t>(name) < 0x10000 || readable_string(name));
}

std::string shown(const char* name, std::span<const fmt::Name> names = {}) {
    return passable(name) ? fmt::resource(name, names) : fmt::pointer(name);
}

}  // namespace

HRSRC WINAPI FindResource(HINSTANCE hinst, LPCSTR lpszName, LPCSTR lpszType) {
    ApiCall call("FindResource", [&] { return fmt::handle(hinst) + ", " + shown(lpszName) + ", " + shown(lpszType, kResourceTypes); });
    Instance* inst = Kernel::get().find_instance(hinst);
    if (call.failing() || !inst || !passable(lpszName) || !passable(lpszType)) return call.returns(HRSRC{}, "NULL");
    const ResourceEntry* e = lookup_resource(*inst->module, lpszType, lpszName);
    HRSRC h = e ? Resources::get().find(hinst, *e) : HRSRC{};
    return call.returns(h, fmt::handle(h));
}

HGLOBAL WINAPI LoadResource(HINSTANCE hinst, HRSRC hrsrc) {
    ApiCall call("LoadResource", [&] { return fmt::handle(hinst) + ", " + fmt::handle(hrsrc); });
    if (call.failing()) return call.returns(HGLOBAL{}, "NULL");
    HGLOBAL h = Resources::get().load(hinst, hrsrc);
    return call.returns(h, fmt::handle(h));
}

LPVOID WINAPI LockResource(HGLOBAL hglb) {
    ApiCall call("LockResource", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns<LPVOID>(nullptr, "NULL");
    void* p = Kernel::get().global().lock(hglb);
    return call.returns(p, p ? fmt::hex4(hglb.value) + ":0000" : "NULL");
}

BOOL WINAPI FreeResource(HGLOBAL hglb) {
    ApiCall call("FreeResource", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns<BOOL>(TRUE, "1");
    // Zero when the load is undone, as Windows reports it; nonzero for a handle no load gave.
    BOOL r = Resources::get().free(hglb) ? FALSE : TRUE;
    return call.returns(r, fmt::integer(r));
}

DWORD WINAPI SizeofResource(HINSTANCE hinst, HRSRC hrsrc) {
    ApiCall call("SizeofResource", [&] { return fmt::handle(hinst) + ", " + fmt::handle(hrsrc); });
    if (call.failing()) return call.returns<DWORD>(0, "0");
    const ResourceEntry* e = Resources::get().entry(hinst, hrsrc);
    DWORD n = e ? DWORD(e->size) : 0;
    return call.returns(n, fmt::integer(long(n)));
}

namespace {

// A read-only host file of the resource's bytes: sealed, so that writes through it fail as they
// would on a program file opened for reading.
int resource_file(const ResourceEntry& e) {
    const int fd = memfd_create("resource", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    std::size_t done = 0;
    while (done < e.size) {
        const ssize_t n = ::write(fd, e.data + done, e.size - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    if (done != e.size || ::lseek(fd, 0, SEEK_SET) != 0 ||
        fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// An MS-DOS handle open for reading at the resource's first byte; it reads as far as the
// resource goes, and _lclose closes it.
int WINAPI AccessResource(HINSTANCE hinst, HRSRC hrsrc) {
    ApiCall call("AccessResource", [&] { return fmt::handle(hinst) + ", " + fmt::handle(hrsrc); });
    const ResourceEntry* e = Resources::get().entry(hinst, hrsrc);
    const Task* task = Kernel::get().current_task();
    if (call.failing() || !e || !task) return call.returns(-1, "-1");
    const int fd = resource_file(*e);
    const int handle = fd < 0 ? -1 : OpenFiles::get().add(fd, task->handle.value);
    return call.returns(handle, fmt::integer(handle));
}
