// KERNEL's global heap: blocks handed out by handle, locked to a pointer while in use.
#pragma once

#include <windows.h>

#include "handle_table.h"

#include <vector>

namespace win16 {

class GlobalMemory {
public:
    HGLOBAL alloc(UINT flags, DWORD size);
    void* lock(HGLOBAL h);
    bool unlock(HGLOBAL h);
    // NULL on success, the handle itself on failure, as GlobalFree reports it.
    HGLOBAL free(HGLOBAL h);
    DWORD size(HGLOBAL h) const;
    std::size_t blocks() const { return table_.size(); }

private:
    struct Block {
        std::vector<std::byte> bytes;
        UINT flags = 0;
        int locks = 0;
    };
    HandleTable<Block> table_{0x0206, 0xFFFE, 8};
};

}  // namespace win16
