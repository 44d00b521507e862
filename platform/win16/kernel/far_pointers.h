// Far pointers in lParam. A program sees 32-bit lParam values, so where Windows passes a far
// pointer (WM_CREATE, WM_GETMINMAXINFO, ...) the session passes a selector:offset value that
// stands for a block of its own, and maps it back only when the message reaches the system.
// A value that maps to nothing is refused, not followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace win16 {

class FarPointers {
public:
    static FarPointers& get();

    std::uint32_t map(void* block, std::size_t size);
    void unmap(std::uint32_t far);
    // The block behind a value, when it holds at least `need` bytes from that point; else null.
    void* resolve(std::uint32_t far, std::size_t need) const;
    template <class T>
    T* resolve_as(std::uint32_t far) const {
        return static_cast<T*>(resolve(far, sizeof(T)));
    }

private:
    struct Block {
        std::byte* base;
        std::size_t size;
    };
    std::map<std::uint16_t, Block> selectors_;
    std::uint16_t next_ = 0x1237;  // selectors are odd-looking LDT values, as in Windows
};

// Maps a block for as long as one message is out.
class ScopedFarPointer {
public:
    ScopedFarPointer(void* block, std::size_t size) : far_(FarPointers::get().map(block, size)) {}
    ~ScopedFarPointer() { FarPointers::get().unmap(far_); }
    ScopedFarPointer(const ScopedFarPointer&) = delete;
    ScopedFarPointer& operator=(const ScopedFarPointer&) = delete;
    std::int32_t lparam() const { return std::int32_t(far_); }

private:
    std::uint32_t far_;
};

}  // namespace win16
