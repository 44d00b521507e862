// Far pointers: the 32-bit values in lParam (and in LONG arguments) that stand for memory.
//
// In the 32-bit build a far pointer is a real pointer, as a program of the period expects: a
// pointer cast to LONG and back comes back intact, and a record that the system passes in lParam
// lies at the address the program receives. In a 64-bit build a pointer does not fit in 32 bits,
// so a record that the system passes stands for a selector:offset value that the session maps
// back, and a program's own pointers cannot travel in lParam.
//
// Either way the system never follows a far pointer blindly: it reads and writes through the
// calls below, which fail on a null or unmapped pointer instead of faulting, so a bad pointer
// fails the call and never the session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace win16 {

// True where a far pointer is the address itself (the 32-bit build).
inline constexpr bool kRealFarPointers = sizeof(void*) == 4;

// Copies `size` bytes from the memory behind `far` into `out`; false, with nothing copied, when
// that memory cannot be read whole.
bool far_read(std::uint32_t far, void* out, std::size_t size);
// Copies `size` bytes into the memory behind `far`; false, with nothing written, when it cannot
// be written whole.
bool far_write(std::uint32_t far, const void* in, std::size_t size);
// The NUL-terminated string behind `far`, of at most `limit` bytes before its NUL; false when it
// cannot be read up to its NUL.
bool far_string(std::uint32_t far, std::string& out, std::size_t limit = 0xFFFF);

// Whether the memory behind a pointer that a program passes can be read (or written) for `size`
// bytes, and whether it holds a NUL-terminated string of at most `limit` bytes: checked before
// the system uses it, so that a bad one fails the call. The use that follows is an ordinary
// access, so the sanitizers still report a program's own memory errors.
bool readable(const void* p, std::size_t size);
bool writable(void* p, std::size_t size);
bool readable_string(const char* p, std::size_t limit = 0xFFFF);
// Whether each name is null, an atom (MAKEINTRESOURCE) or a string that can be read.
bool readable_names(std::initializer_list<const char*> names);
template <class... Names>
bool readable_names(Names... names) {
    return readable_names({static_cast<const char*>(names)...});
}

// A string or a record that a record points to. In the 32-bit build the pointer is a far pointer
// like any other; in a 64-bit build only the system makes such records, with pointers of its own.
bool record_string(const char* p, std::string& out, std::size_t limit = 0xFFFF);
bool record_read(const void* p, void* out, std::size_t size);

template <class T>
bool far_read_as(std::uint32_t far, T& out) {
    return far_read(far, &out, sizeof out);
}

// The far pointer to a block of the system's own, for as long as one message is out: its
// address, or in a 64-bit build a selector:offset value mapped to it meanwhile.
class ScopedFarPointer {
public:
    ScopedFarPointer(void* block, std::size_t size);
    ~ScopedFarPointer();
    ScopedFarPointer(const ScopedFarPointer&) = delete;
    ScopedFarPointer& operator=(const ScopedFarPointer&) = delete;
    std::int32_t lparam() const { return std::int32_t(far_); }

private:
    std::uint32_t far_;
};

// The selector:offset values of a 64-bit build.
class Selectors {
public:
    static Selectors& get();

    std::uint32_t map(void* block, std::size_t size);
    void unmap(std::uint32_t far);
    // The block behind a value, when it holds at least `need` bytes from that point; else null.
    std::byte* resolve(std::uint32_t far, std::size_t need) const;
    // How many bytes the block behind a value holds from that point (0 when it maps to nothing).
    std::size_t room(std::uint32_t far) const;

private:
    struct Block {
        std::byte* base;
        std::size_t size;
    };
    std::map<std::uint16_t, Block> selectors_;
    std::uint16_t next_ = 0x1237;  // selectors are odd-looking LDT values, as in Windows
};

}  // namespace win16
