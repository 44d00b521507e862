// The rest of KERNEL's global-memory entry points: resizing, discarding and asking about blocks.
#include <windows.h>

#include "api_call.h"
#include "kernel.h"
#include "trace_format.h"

using namespace win16;

namespace {
#define N(x) fmt::Name{x, #x}
constexpr fmt::Name kBlockFlags[] = {N(GMEM_DISCARDABLE), N(GMEM_DISCARDED)};
#undef N

// GlobalFlags' result: its flags by name, and the lock count in the low byte.
std::string block_flags(UINT f) {
    std::string shown = fmt::flags(f & ~UINT(GMEM_LOCKCOUNT), kBlockFlags);
    if (f & GMEM_LOCKCOUNT) shown += (f & ~UINT(GMEM_LOCKCOUNT) ? "|" : "") + std::to_string(f & GMEM_LOCKCOUNT);
    return f ? shown : "0";
}
}  // namespace

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hglb, DWORD cbNewSize, UINT fuAlloc) {
    ApiCall call("GlobalReAlloc", [&] {
        return fmt::handle(hglb) + ", " + fmt::integer(long(cbNewSize)) + ", " + fmt::flags(fuAlloc, fmt::global_flags);
    });
    if (call.failing()) return call.returns(HGLOBAL{}, "NULL");
    HGLOBAL h = Kernel::get().global().realloc(hglb, cbNewSize, fuAlloc);
    return call.returns(h, fmt::handle(h));
}

// The handle of the block whose selector this is: its low word the handle, its high word the
// selector. A block's selector is its handle (see GlobalLock).
DWORD WINAPI GlobalHandle(UINT uGlobalSel) {
    ApiCall call("GlobalHandle", [&] { return fmt::hex4(uGlobalSel); });
    const HGLOBAL h{WORD(uGlobalSel)};
    if (call.failing() || !Kernel::get().global().valid(h)) return call.returns<DWORD>(0, "0");
    DWORD r = MAKELONG(uGlobalSel, uGlobalSel);
    return call.returns(r, fmt::hex8(r));
}

UINT WINAPI GlobalFlags(HGLOBAL hglb) {
    ApiCall call("GlobalFlags", [&] { return fmt::handle(hglb); });
    UINT f = Kernel::get().global().flags(hglb);
    return call.returns(f, block_flags(f));
}
