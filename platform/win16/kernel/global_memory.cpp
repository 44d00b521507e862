// Global memory blocks. Sizes are limited to what a 16-bit heap could give (just under 1 MB).
//
// A block's bytes never move while a program may hold a pointer to them: a locked block does not
// grow, and a fixed one grows only when the caller allows it to move (GMEM_MOVEABLE), as in
// Windows.
#include "global_memory.h"

#include <algorithm>

namespace win16 {

namespace {
constexpr DWORD kLargestBlock = 0xFFFF0;
}

HGLOBAL GlobalMemory::alloc(UINT flags, DWORD size) {
    if (size == 0 || size > kLargestBlock) return nullptr;
    auto block = std::make_unique<Block>();
    block->bytes.resize(size);  // zero-filled whether or not GMEM_ZEROINIT asks for it
    block->flags = flags;
    return HGLOBAL(table_.add(std::move(block)));
}

void* GlobalMemory::lock(HGLOBAL h) {
    Block* b = table_.find(h.value);
    if (!b || b->discarded) return nullptr;
    ++b->locks;
    return b->bytes.data();
}

bool GlobalMemory::unlock(HGLOBAL h) {
    Block* b = table_.find(h.value);
    if (!b || b->locks == 0) return false;
    return --b->locks > 0;  // nonzero while still locked, as Windows reports it
}

HGLOBAL GlobalMemory::free(HGLOBAL h) {
    if (!table_.find(h.value)) return h;
    table_.remove(h.value);
    return nullptr;
}

HGLOBAL GlobalMemory::realloc(HGLOBAL h, DWORD size, UINT flags) {
    Block* b = table_.find(h.value);
    if (!b) return nullptr;
    const bool moveable = b->flags & GMEM_MOVEABLE;
    if (flags & GMEM_MODIFY) {
        // Only a moveable block can be made discardable or not; the size is left alone.
        if (moveable) b->flags = (b->flags & ~UINT(GMEM_DISCARDABLE)) | (flags & GMEM_DISCARDABLE);
        return h;
    }
    if (size == 0) {
        // GlobalDiscard: an unlocked moveable block gives up its bytes and keeps its handle.
        if (!moveable || b->locks > 0 || !(flags & GMEM_MOVEABLE)) return nullptr;
        b->bytes = {};
        b->discarded = true;
        return h;
    }
    if (size > kLargestBlock) return nullptr;
    const bool grows = size > b->bytes.capacity();
    if (grows && (b->locks > 0 || (!moveable && !(flags & GMEM_MOVEABLE)))) return nullptr;
    const std::size_t old = b->discarded ? 0 : b->bytes.size();
    b->bytes.resize(size);
    // New bytes are zero-filled, as GMEM_ZEROINIT would make them.
    std::fill(b->bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(old, size)), b->bytes.end(), std::byte{});
    b->discarded = false;
    return h;
}

DWORD GlobalMemory::size(HGLOBAL h) const {
    Block* b = table_.find(h.value);
    return b && !b->discarded ? DWORD(b->bytes.size()) : 0;
}

UINT GlobalMemory::flags(HGLOBAL h) const {
    Block* b = table_.find(h.value);
    if (!b) return 0;
    return (b->flags & GMEM_DISCARDABLE) | (b->discarded ? GMEM_DISCARDED : 0) | UINT(std::min(b->locks, 0xFF));
}

DWORD GlobalMemory::free_bytes() const {
    DWORD used = 0;
    for (const auto& [handle, block] : table_) used += DWORD(block->bytes.size() + 31) & ~DWORD(31);
    return used < kHeapBytes ? kHeapBytes - used : 0;
}

DWORD GlobalMemory::compact(DWORD wanted) {
    for (const auto& [handle, block] : table_) {
        if (free_bytes() >= wanted && wanted != 0xFFFFFFFF) break;
        if ((block->flags & GMEM_DISCARDABLE) && block->locks == 0 && !block->discarded) {
            block->bytes = {};
            block->discarded = true;
        }
    }
    return free_bytes();
}

}  // namespace win16
