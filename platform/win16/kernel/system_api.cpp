// KERNEL's answers about the system: its version and mode, free memory and resources, and the
// MS-DOS environment.
#include <windows.h>

#include "api_call.h"
#include "kernel.h"
#include "trace_format.h"

#include <array>

using namespace win16;

namespace {

#define N(x) fmt::Name{x, #x}
constexpr fmt::Name kWinFlags[] = {
    N(WF_PMODE), N(WF_CPU286), N(WF_CPU386), N(WF_CPU486), N(WF_ENHANCED), N(WF_STANDARD), N(WF_CPU086),
    N(WF_CPU186), N(WF_LARGEFRAME), N(WF_SMALLFRAME), N(WF_80x87), N(WF_PAGING),
};
constexpr fmt::Name kResources[] = {
    N(GFSR_SYSTEMRESOURCES), N(GFSR_GDIRESOURCES), N(GFSR_USERRESOURCES),
};
#undef N

// Windows 3.10 (minor version in the high byte) on MS-DOS 5.0 (major version in the high byte).
constexpr DWORD kVersion = 0x0500'0A03;
// 386 enhanced mode, with paging.
constexpr DWORD kWinFlags386Enhanced = WF_PMODE | WF_CPU386 | WF_ENHANCED | WF_PAGING;
// The free share of USER's and GDI's heaps, as a session with a few windows open reports them.
constexpr UINT kUserFreePercent = 90;
constexpr UINT kGdiFreePercent = 94;

// The MS-DOS environment of a fresh install, not the host's: the host's may hold secrets, and
// the trace shows what a program reads.
constexpr char kEnvironment[] = "COMSPEC=C:\\COMMAND.COM\0"
                                "PATH=C:\\WINDOWS;C:\\DOS\0"
                                "PROMPT=$P$G\0"
                                "TEMP=C:\\WINDOWS\\TEMP\0";
std::array<char, sizeof kEnvironment + 1> environment_block() {
    std::array<char, sizeof kEnvironment + 1> block{};
    std::copy(std::begin(kEnvironment), std::end(kEnvironment), block.begin());  // ends in two NULs
    return block;
}

}  // namespace

DWORD WINAPI GetVersion(void) {
    ApiCall call("GetVersion", [] { return std::string(); });
    return call.returns(kVersion, fmt::hex8(kVersion));
}

DWORD WINAPI GetWinFlags(void) {
    ApiCall call("GetWinFlags", [] { return std::string(); });
    return call.returns(kWinFlags386Enhanced, fmt::flags(kWinFlags386Enhanced, kWinFlags));
}

DWORD WINAPI GetFreeSpace(UINT fuFlags) {
    ApiCall call("GetFreeSpace", [&] { return fmt::hex4(fuFlags); });
    if (call.failing()) return call.returns<DWORD>(0, "0");
    DWORD n = Kernel::get().global().free_bytes();
    return call.returns(n, fmt::integer(long(n)));
}

DWORD WINAPI GlobalCompact(DWORD dwMinFree) {
    ApiCall call("GlobalCompact", [&] { return fmt::integer(long(std::int32_t(dwMinFree))); });
    if (call.failing()) return call.returns<DWORD>(0, "0");
    DWORD n = Kernel::get().global().compact(dwMinFree);
    return call.returns(n, fmt::integer(long(n)));
}

UINT WINAPI GetFreeSystemResources(UINT fuSysResource) {
    ApiCall call("GetFreeSystemResources", [&] { return fmt::named(fuSysResource, kResources); });
    UINT percent = 0;  // an unknown kind of resource
    if (fuSysResource == GFSR_USERRESOURCES) percent = kUserFreePercent;
    if (fuSysResource == GFSR_GDIRESOURCES) percent = kGdiFreePercent;
    if (fuSysResource == GFSR_SYSTEMRESOURCES) percent = std::min(kUserFreePercent, kGdiFreePercent);
    return call.returns(percent, fmt::integer(long(percent)));
}

LPSTR WINAPI GetDOSEnvironment(void) {
    ApiCall call("GetDOSEnvironment", [] { return std::string(); });
    static auto block = environment_block();
    return call.returns(block.data(), fmt::string_list(block.data()));
}
