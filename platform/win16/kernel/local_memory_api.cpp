// KERNEL's local-memory entry points: each works on the local heap of the calling instance.
#include <windows.h>

#include "api_call.h"
#include "kernel.h"
#include "trace_format.h"

using namespace win16;

namespace {

// Pairs each constant with its own spelling, so the name in the trace cannot differ from the
// identifier.
#define N(x) fmt::Name{x, #x}
// LHND and LPTR are combinations that include LMEM_ZEROINIT, so their bits overlap the single
// flags listed after them.
constexpr fmt::Name kLocalFlags[] = {
    N(LHND), N(LPTR), N(LMEM_MOVEABLE), N(LMEM_NOCOMPACT), N(LMEM_NODISCARD), N(LMEM_ZEROINIT),
    N(LMEM_MODIFY), N(LMEM_DISCARDABLE), N(LMEM_FIXED),
};
constexpr fmt::Name kBlockFlags[] = {N(LMEM_DISCARDABLE), N(LMEM_DISCARDED)};
#undef N

// The calling instance's heap; null outside any task.
LocalHeap* heap() {
    // While the session's own thread has the turn, this is still the task that ran last, so the
    // heap is that task's.
    Task* t = Kernel::get().current_task();
    return t && t->instance ? &t->instance->local_heap : nullptr;
}

// LocalFlags' result: its flags by name, and the lock count in the low byte.
std::string block_flags(UINT f) {
    if (!f) return "0";
    // The lock count is masked off first, so that its bits are not looked up as flags.
    std::string shown = f & ~UINT(LMEM_LOCKCOUNT) ? fmt::flags(f & ~UINT(LMEM_LOCKCOUNT), kBlockFlags) : "";
    // The separator appears only after a flag name: a discardable block locked twice ends in "|2",
    // a plain one shows just "2".
    if (f & LMEM_LOCKCOUNT) shown += (shown.empty() ? "" : "|") + std::to_string(f & LMEM_LOCKCOUNT);
    return shown;
}

}  // namespace

HLOCAL WINAPI LocalAlloc(UINT fuAllocFlags, UINT fuAlloc) {
    ApiCall call("LocalAlloc", [&] { return fmt::flags(fuAllocFlags, kLocalFlags) + ", " + fmt::integer(long(fuAlloc)); });
    LocalHeap* h = heap();
    // Both cases return before the heap is touched, so no block is left behind that the program
    // has no handle to.
    if (call.failing() || !h) return call.returns(HLOCAL{}, "NULL");
    HLOCAL r = h->alloc(fuAllocFlags, fuAlloc);
    return call.returns(r, r ? fmt::handle(r) : "NULL");
}

void NEAR* WINAPI LocalLock(HLOCAL hloc) {
    ApiCall call("LocalLock", [&] { return fmt::handle(hloc); });
    LocalHeap* h = heap();
    if (call.failing() || !h) return call.returns<void*>(nullptr, "NULL");
    void* p = h->lock(hloc);
    return call.returns(p, fmt::pointer(p));
}

BOOL WINAPI LocalUnlock(HLOCAL hloc) {
    ApiCall call("LocalUnlock", [&] { return fmt::handle(hloc); });
    LocalHeap* h = heap();
    // Zero covers several cases: the last lock was released, the block was not locked, the handle
    // is unknown, or there is no heap.
    BOOL r = h && h->unlock(hloc);
    return call.returns(r, fmt::integer(r));
}

HLOCAL WINAPI LocalFree(HLOCAL hloc) {
    ApiCall call("LocalFree", [&] { return fmt::handle(hloc); });
    LocalHeap* h = heap();
    // LocalFree reports failure by handing the handle back, so here the early return gives hloc
    // where the other calls give NULL.
    if (call.failing() || !h) return call.returns(hloc, fmt::handle(hloc));
    HLOCAL r = h->free(hloc);
    return call.returns(r, r ? fmt::handle(r) : "NULL");
}

HLOCAL WINAPI LocalReAlloc(HLOCAL hloc, UINT fuNewSize, UINT fuFlags) {
    ApiCall call("LocalReAlloc", [&] {
        return fmt::handle(hloc) + ", " + fmt::integer(long(fuNewSize)) + ", " + fmt::flags(fuFlags, kLocalFlags);
    });
    LocalHeap* h = heap();
    if (call.failing() || !h) return call.returns(HLOCAL{}, "NULL");
    // A NULL result leaves the old block and its handle valid, so the program still has to free
    // it.
    HLOCAL r = h->realloc(hloc, fuNewSize, fuFlags);
    return call.returns(r, r ? fmt::handle(r) : "NULL");
}

UINT WINAPI LocalSize(HLOCAL hloc) {
    ApiCall call("LocalSize", [&] { return fmt::handle(hloc); });
    LocalHeap* h = heap();
    // A discarded block also gives 0, just as an unknown handle does; LocalFlags tells them apart
    // by LMEM_DISCARDED.
    UINT n = h ? h->size(hloc) : 0;
    return call.returns(n, fmt::integer(long(n)));
}

UINT WINAPI LocalFlags(HLOCAL hloc) {
    ApiCall call("LocalFlags", [&] { return fmt::handle(hloc); });
    LocalHeap* h = heap();
    // Zero is also the normal answer for an unlocked block that is neither discardable nor
    // discarded, so it does not by itself mean a bad handle.
    UINT f = h ? h->flags(hloc) : 0;
    return call.returns(f, block_flags(f));
}

HLOCAL WINAPI LocalHandle(void NEAR* pvMem) {
    ApiCall call("LocalHandle", [&] { return fmt::pointer(pvMem); });
    LocalHeap* h = heap();
    // Only the address that LocalLock returned is matched; a pointer into the middle of a block
    // gives NULL.
    HLOCAL r = h ? h->handle_of(pvMem) : HLOCAL{};
    return call.returns(r, r ? fmt::handle(r) : "NULL");
}

UINT WINAPI LocalCompact(UINT uMinFree) {
    ApiCall call("LocalCompact", [&] { return fmt::integer(long(uMinFree)); });
    LocalHeap* h = heap();
    // With uMinFree 0 the heap discards nothing, so the call simply reports the free bytes.
    UINT n = h ? h->compact(uMinFree) : 0;
    return call.returns(n, fmt::integer(long(n)));
}
