// Reading and writing through far pointers without faulting, and the selector:offset values of a
// 64-bit build.
#include "far_pointers.h"

#include "failures.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace win16 {

Failures& Failures::get() {
    static Failures failures;
    return failures;
}

namespace {

// The kernel copies between a process and itself and reports an unmapped page as an error
// rather than a fault: that is what makes a program's bad pointer a failed call.
std::size_t copy_in(void* out, std::uintptr_t from, std::size_t size) {
    iovec local{out, size}, remote{reinterpret_cast<void*>(from), size};
    ssize_t n = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    return n < 0 ? 0 : std::size_t(n);
}

std::size_t copy_out(std::uintptr_t to, const void* in, std::size_t size) {
    iovec local{const_cast<void*>(in), size}, remote{reinterpret_cast<void*>(to), size};
    ssize_t n = process_vm_writev(getpid(), &local, 1, &remote, 1, 0);
    return n < 0 ? 0 : std::size_t(n);
}

// Whether `size` bytes from `at` can be read, page by page into a scratch buffer.
bool probe(std::uintptr_t at, std::size_t size) {
    constexpr std::size_t page = 4096;
    char scratch[page];
    while (size > 0) {
        std::size_t want = std::min(size, page - at % page);
        if (copy_in(scratch, at, want) != want) return false;
        at += want;
        size -= want;
    }
    return true;
}

// Selector 0 is the null pointer, whatever the offset.
bool null_selector(std::uint32_t far) { return (far >> 16) == 0; }

}  // namespace

bool readable(const void* p, std::size_t size) {
    auto at = reinterpret_cast<std::uintptr_t>(p);
    return at >= 0x10000 && probe(at, size);
}

bool writable(void* p, std::size_t size) {
    // Each page's first byte is written back as it was: only a page that takes a write passes.
    auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < 0x10000 || !probe(at, size)) return false;
    for (std::uintptr_t page = at; page < at + size; page = (page / 4096 + 1) * 4096) {
        char byte;
        if (copy_in(&byte, page, 1) != 1 || copy_out(page, &byte, 1) != 1) return false;
    }
    return true;
}

bool readable_string(const char* p, std::size_t limit) {
    auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < 0x10000) return false;
    constexpr std::size_t page = 4096;
    char chunk[page];
    for (std::size_t seen = 0; seen <= limit;) {
        std::size_t want = std::min<std::size_t>(page - at % page, limit + 1 - seen);
        if (copy_in(chunk, at, want) != want) return false;
        if (std::memchr(chunk, '\0', want)) return true;
        seen += want;
        at += want;
    }
    return false;
}

bool readable_names(std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (reinterpret_cast<std::uintptr_t>(n) >= 0x10000 && !readable_string(n)) return false;
    return true;
}

bool far_read(std::uint32_t far, void* out, std::size_t size) {
    if (null_selector(far)) return false;
    if (size == 0) return true;
    if constexpr (kRealFarPointers) return copy_in(out, far, size) == size;
    const std::byte* block = Selectors::get().resolve(far, size);
    if (!block) return false;
    std::memcpy(out, block, size);
    return true;
}

bool far_write(std::uint32_t far, const void* in, std::size_t size) {
    if (null_selector(far)) return false;
    if (size == 0) return true;
    if constexpr (kRealFarPointers) {
        // What was there goes back if only part of the new bytes could be written.
        std::vector<std::byte> before(size);
        if (copy_in(before.data(), far, size) != size) return false;
        std::size_t written = copy_out(far, in, size);
        if (written == size) return true;
        copy_out(far, before.data(), written);
        return false;
    }
    std::byte* block = Selectors::get().resolve(far, size);
    if (!block) return false;
    std::memcpy(block, in, size);
    return true;
}

bool far_string(std::uint32_t far, std::string& out, std::size_t limit) {
    out.clear();
    if (null_selector(far)) return false;
    if constexpr (kRealFarPointers) {
        // Page by page, so that a string ending just before an unmapped page is read whole.
        constexpr std::uintptr_t page = 4096;
        std::uintptr_t at = far;
        char chunk[page];
        while (out.size() <= limit) {
            std::size_t want = std::min<std::size_t>(page - at % page, limit + 1 - out.size());
            if (copy_in(chunk, at, want) != want) return false;
            if (const void* nul = std::memchr(chunk, '\0', want)) {
                out.append(chunk, std::size_t(static_cast<const char*>(nul) - chunk));
                return true;
            }
            out.append(chunk, want);
            at += want;
        }
        out.clear();
        return false;
    }
    const std::byte* block = Selectors::get().resolve(far, 1);
    if (!block) return false;
    std::size_t room = std::min(Selectors::get().room(far), limit + 1);
    const void* nul = std::memchr(block, 0, room);
    if (!nul) return false;
    out.assign(reinterpret_cast<const char*>(block), std::size_t(static_cast<const std::byte*>(nul) - block));
    return true;
}

bool record_string(const char* p, std::string& out, std::size_t limit) {
    if constexpr (kRealFarPointers) return far_string(std::uint32_t(reinterpret_cast<std::uintptr_t>(p)), out, limit);
    out = p ? std::string(p, strnlen(p, limit)) : std::string();
    return p != nullptr;
}

bool record_read(const void* p, void* out, std::size_t size) {
    if constexpr (kRealFarPointers) return far_read(std::uint32_t(reinterpret_cast<std::uintptr_t>(p)), out, size);
    if (p) std::memcpy(out, p, size);
    return p != nullptr;
}

ScopedFarPointer::ScopedFarPointer(void* block, std::size_t size) {
    if constexpr (kRealFarPointers) far_ = std::uint32_t(reinterpret_cast<std::uintptr_t>(block));
    else far_ = Selectors::get().map(block, size);
}

ScopedFarPointer::~ScopedFarPointer() {
    if constexpr (!kRealFarPointers) Selectors::get().unmap(far_);
}

Selectors& Selectors::get() {
    static Selectors selectors;
    return selectors;
}

std::uint32_t Selectors::map(void* block, std::size_t size) {
    std::uint16_t selector = next_;
    do {
        selector = std::uint16_t(selector + 8);
        if (selector < 0x1000) selector = 0x1237;
    } while (selectors_.contains(selector));
    next_ = selector;
    selectors_[selector] = {static_cast<std::byte*>(block), size};
    return std::uint32_t(selector) << 16;
}

void Selectors::unmap(std::uint32_t far) { selectors_.erase(std::uint16_t(far >> 16)); }

std::size_t Selectors::room(std::uint32_t far) const {
    auto it = selectors_.find(std::uint16_t(far >> 16));
    if (it == selectors_.end()) return 0;
    std::size_t offset = far & 0xFFFF;
    return offset > it->second.size ? 0 : it->second.size - offset;
}

std::byte* Selectors::resolve(std::uint32_t far, std::size_t need) const {
    auto it = selectors_.find(std::uint16_t(far >> 16));
    if (it == selectors_.end() || room(far) < need) return nullptr;
    return it->second.base + (far & 0xFFFF);
}

}  // namespace win16
