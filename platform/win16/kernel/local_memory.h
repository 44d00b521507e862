// An instance's local heap: the blocks that LocalAlloc hands out from the instance's own data
// segment, so that all of them together fit in its 64 KB beside the stack and static data.
#pragma once

#include <windows.h>

#include "handle_table.h"

#include <vector>

namespace win16 {

class LocalHeap {
public:
    // Room for blocks: a 64 KB segment less the stack and the static data.
    explicit LocalHeap(std::size_t stack_size = 8192);

    // A new block; null when the heap has no room. A moveable block of no bytes is made
    // discarded, as Windows makes it.
    HLOCAL alloc(UINT flags, UINT size);
    // A moveable block's lock count is raised; a fixed block has none. Null for a bad handle or
    // a discarded block.
    void* lock(HLOCAL h);
    // Nonzero while a moveable block is still locked.
    bool unlock(HLOCAL h);
    // NULL on success, the handle itself on failure.
    HLOCAL free(HLOCAL h);
    // The same handle resized, discarded (no bytes, LMEM_MOVEABLE) or with its flags changed
    // (LMEM_MODIFY); NULL when that cannot be done, the block then as it was.
    HLOCAL realloc(HLOCAL h, UINT size, UINT flags);
    UINT size(HLOCAL h) const;
    // LMEM_DISCARDABLE, LMEM_DISCARDED and the lock count in the low byte.
    UINT flags(HLOCAL h) const;
    // The block whose bytes start at `p`, or null.
    HLOCAL handle_of(const void* p) const;
    // Discards unlocked discardable blocks until `wanted` bytes are free; returns the bytes
    // then free.
    UINT compact(UINT wanted);
    UINT free_bytes() const;

private:
    struct Block {
        std::vector<std::byte> bytes;
        UINT flags = 0;
        int locks = 0;
        bool discarded = false;
    };
    static void discard(Block& b);
    std::size_t room_;
    HandleTable<Block> table_{0x0C06, 0xFFFC, 4};
};

}  // namespace win16
