// KERNEL's global heap: blocks handed out by handle, locked to a pointer while in use.
#pragma once

#include <windows.h>

#include "handle_table.h"

#include <vector>

namespace win16 {

class GlobalMemory {
public:
    // What the session's heap holds in all: what GetFreeSpace and GlobalCompact count from.
    static constexpr DWORD kHeapBytes = 0x01000000;

    HGLOBAL alloc(UINT flags, DWORD size);
    // The block's bytes, its lock count raised; null for a bad handle or a discarded block.
    void* lock(HGLOBAL h);
    bool unlock(HGLOBAL h);
    // NULL on success, the handle itself on failure, as GlobalFree reports it.
    HGLOBAL free(HGLOBAL h);
    // The same handle with the block resized (or discarded, or its flags changed by GMEM_MODIFY);
    // NULL when that cannot be done, the block then as it was.
    HGLOBAL realloc(HGLOBAL h, DWORD size, UINT flags);
    DWORD size(HGLOBAL h) const;
    // GMEM_DISCARDABLE, GMEM_DISCARDED and the lock count in the low byte.
    UINT flags(HGLOBAL h) const;
    bool valid(HGLOBAL h) const { return table_.find(h.value) != nullptr; }
    // Discards unlocked discardable blocks until `wanted` bytes are free (all of them for
    // 0xFFFFFFFF); returns the bytes then free.
    DWORD compact(DWORD wanted);
    DWORD free_bytes() const;
    std::size_t blocks() const { return table_.size(); }

private:
    struct Block {
        std::vector<std::byte> bytes;
        UINT flags = 0;
        int locks = 0;
        bool discarded = false;
    };
    HandleTable<Block> table_{0x0206, 0xFFFE, 8};
};

}  // namespace win16
