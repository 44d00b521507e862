// GetInstanceData: bytes of another instance's data at the place where the caller keeps its own
// copy of them. Each instance runs its own copy of the program, so the place is found by the
// variable's name: the exported symbol that holds the address in the caller's copy, and the same
// symbol in the other instance's copy. A variable with no exported name (a static one) fails.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "module_image.h"
#include "trace_format.h"

#include <dlfcn.h>

#include <cstring>

using namespace win16;

namespace {

// The same bytes in the given instance's copy of the program; null when they have no name there.
const void* same_place_in(const Instance& other, const void* mine) {
    Dl_info info{};
    if (!dladdr(mine, &info) || !info.dli_sname || !info.dli_saddr) return nullptr;
    std::size_t offset = std::size_t(static_cast<const char*>(mine) - static_cast<const char*>(info.dli_saddr));
    void* object = other.image ? other.image->handle() : dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (!object) return nullptr;
    void* base = dlsym(object, info.dli_sname);
    if (!other.image) dlclose(object);
    return base ? static_cast<const char*>(base) + offset : nullptr;
}

}  // namespace

int WINAPI GetInstanceData(HINSTANCE hinst, BYTE NEAR* pbData, int cbData) {
    ApiCall call("GetInstanceData", [&] { return fmt::handle(hinst) + ", &data, " + fmt::integer(cbData); });
    const Instance* other = Kernel::get().find_instance(hinst);
    if (call.failing() || !other || cbData <= 0 || !writable(pbData, std::size_t(cbData))) return call.returns(0, "0");
    const void* source = same_place_in(*other, pbData);
    if (!source || !readable(source, std::size_t(cbData))) return call.returns(0, "0");
    std::memmove(pbData, source, std::size_t(cbData));
    return call.returns(cbData, fmt::integer(cbData));
}
