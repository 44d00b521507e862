// Local heap blocks. A block's bytes never move while a program may hold a pointer to them: a
// locked block does not grow, nor does a fixed one unless the caller lets it move.
#include "local_memory.h"

#include <algorithm>

namespace win16 {

namespace {
// A heap with the default 8192-byte stack gets 65536 - 8192 - 2048 = 55296 bytes of room.
constexpr std::size_t kSegmentBytes = 0x10000;
constexpr std::size_t kStaticDataBytes = 0x0800;  // what a small program's static data takes
constexpr std::size_t kBlockOverhead = 4;         // each block's header in the heap

// An odd size is rounded up to even before the header is added, so 5 and 6 bytes both cost 10. An
// empty or discarded block costs nothing.
std::size_t footprint(std::size_t size) { return size == 0 ? 0 : ((size + 1) & ~std::size_t(1)) + kBlockOverhead; }
}  // namespace

// The stack's share is capped at half the segment, so the subtraction cannot wrap and at least
// 30720 bytes remain.
LocalHeap::LocalHeap(std::size_t stack_size)
    : room_(kSegmentBytes - std::min(stack_size, kSegmentBytes / 2) - kStaticDataBytes) {}

UINT LocalHeap::free_bytes() const {
    std::size_t used = 0;
    for (const auto& [handle, block] : table_) used += footprint(block->bytes.size());
    return UINT(used < room_ ? room_ - used : 0);
}

HLOCAL LocalHeap::alloc(UINT flags, UINT size) {
    if (size == 0 && !(flags & LMEM_MOVEABLE)) return nullptr;
    // The header counts too: an empty default heap has 55296 bytes free, but its largest block is
    // 55292.
    if (footprint(size) > free_bytes()) return nullptr;
    auto block = std::make_unique<Block>();
    block->bytes.resize(size);  // zero-filled whether or not LMEM_ZEROINIT asks for it
    block->flags = flags;
    block->discarded = size == 0;
    return HLOCAL(table_.add(std::move(block)));
}

void* LocalHeap::lock(HLOCAL h) {
    Block* b = table_.find(h.value);
    if (!b || b->discarded) return nullptr;
    if (b->flags & LMEM_MOVEABLE) ++b->locks;
    return b->bytes.data();
}

bool LocalHeap::unlock(HLOCAL h) {
    Block* b = table_.find(h.value);
    // The count never drops below zero. After two locks, the first unlock returns true and the
    // second false, as does any further one.
    if (!b || b->locks == 0) return false;
    return --b->locks > 0;
}

HLOCAL LocalHeap::free(HLOCAL h) {
    if (!table_.remove(h.value)) return h;
    return nullptr;
}

// The entry stays in the table, so the handle remains valid and realloc can give it bytes again.
void LocalHeap::discard(Block& b) {
    b.bytes = {};
    b.discarded = true;
}

HLOCAL LocalHeap::realloc(HLOCAL h, UINT size, UINT flags) {
    Block* b = table_.find(h.value);
    if (!b) return nullptr;
    const bool moveable = b->flags & LMEM_MOVEABLE;
    if (flags & LMEM_MODIFY) {
        // Only the discardable bit changes, and only on a moveable block; the size argument is
        // ignored.
        if (moveable) b->flags = (b->flags & ~UINT(LMEM_DISCARDABLE)) | (flags & LMEM_DISCARDABLE);
        return h;
    }
    if (size == 0) {
        if (!moveable || b->locks > 0 || !(flags & LMEM_MOVEABLE)) return nullptr;
        discard(*b);
        return h;
    }
    // Capacity is compared, not size, because a resize within capacity leaves the bytes at their
    // address. A locked block cut from 100 bytes to 40 can therefore grow back to 100.
    const bool grows = size > b->bytes.capacity();
    if (grows && (b->locks > 0 || (!moveable && !(flags & LMEM_MOVEABLE)))) return nullptr;
    const std::size_t old = b->discarded ? 0 : b->bytes.size();
    // The block's present cost counts as free, since the new size replaces it: with 6 bytes free,
    // a 10-byte block (cost 14) can reach 16 (cost 20). This is the last check, so a refusal
    // leaves the block untouched.
    if (footprint(size) > free_bytes() + footprint(old)) return nullptr;
    b->bytes.resize(size);
    std::fill(b->bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(old, size)), b->bytes.end(), std::byte{});
    b->discarded = false;
    return h;
}

UINT LocalHeap::size(HLOCAL h) const {
    Block* b = table_.find(h.value);
    return b && !b->discarded ? UINT(b->bytes.size()) : 0;
}

UINT LocalHeap::flags(HLOCAL h) const {
    Block* b = table_.find(h.value);
    if (!b) return 0;
    // The count is capped so that 300 locks read as 255 and do not spill into the flag bits above
    // the low byte.
    return (b->flags & LMEM_DISCARDABLE) | (b->discarded ? LMEM_DISCARDED : 0) | UINT(std::min(b->locks, 0xFF));
}

HLOCAL LocalHeap::handle_of(const void* p) const {
    if (!p) return nullptr;
    for (const auto& [handle, block] : table_)
        if (!block->discarded && block->bytes.data() == p) return HLOCAL(handle);
    return nullptr;
}

UINT LocalHeap::compact(UINT wanted) {
    for (const auto& [handle, block] : table_) {
        // Checked before each block, so no more is discarded than needed, and a request for 0
        // discards nothing.
        if (free_bytes() >= wanted) break;
        if ((block->flags & LMEM_DISCARDABLE) && block->locks == 0 && !block->discarded) discard(*block);
    }
    return free_bytes();
}

}  // namespace win16
