// Global memory blocks. Sizes are limited to what a 16-bit heap could give (just under 1 MB).
#include "global_memory.h"

namespace win16 {

HGLOBAL GlobalMemory::alloc(UINT flags, DWORD size) {
    if (size == 0 || size > 0xFFFF0) return nullptr;
    auto block = std::make_unique<Block>();
    block->bytes.resize(size);  // zero-filled whether or not GMEM_ZEROINIT asks for it
    block->flags = flags;
    return HGLOBAL(table_.add(std::move(block)));
}

void* GlobalMemory::lock(HGLOBAL h) {
    Block* b = table_.find(h.value);
    if (!b) return nullptr;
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

DWORD GlobalMemory::size(HGLOBAL h) const {
    Block* b = table_.find(h.value);
    return b ? DWORD(b->bytes.size()) : 0;
}

}  // namespace win16
