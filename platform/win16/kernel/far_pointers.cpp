// Reading and writing through far pointers without faulting, and the selector:offset values of a
// 64-bit build.
#include "far_pointers.h"

#include "failures.h"

#include <link.h>
#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define WIN16_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WIN16_ASAN 1
#endif
#endif
#ifdef WIN16_ASAN
#include <sanitizer/asan_interface.h>
#endif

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

// Memory known to be mapped, checked without a system call: the part of the calling thread's
// stack in use by its callers, and the segments of the loaded program images. Anything else (the
// heap, a mapping of the program's own) goes to the kernel.
struct Span {
    std::uintptr_t lo, hi;
    bool writable;
};

struct Images {
    unsigned long long adds = ~0ull, subs = ~0ull;
    std::size_t objects = 0;  // how many loaded objects the spans are of
    std::vector<Span> spans;
};

// The loaded objects from the `skip`th on, as the loader lists them: in loading order, so that
// what was loaded since the last look comes last.
struct Walk {
    std::size_t skip, seen = 0;
    std::vector<Span>* spans;
};

// Each image's loadable segments; writable ones without their part that is made read-only once
// relocated (PT_GNU_RELRO).
int add_image(dl_phdr_info* info, std::size_t, void* data) {
    auto& walk = *static_cast<Walk*>(data);
    if (walk.seen++ < walk.skip) return 0;
    auto& spans = *walk.spans;
    std::uintptr_t relro_lo = 0, relro_hi = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_GNU_RELRO) {
            // Whole pages, as the loader protects them, and no less.
            constexpr std::uintptr_t page = 4096;
            relro_lo = (info->dlpi_addr + ph.p_vaddr) / page * page;
            relro_hi = (info->dlpi_addr + ph.p_vaddr + ph.p_memsz + page - 1) / page * page;
        }
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_R) || ph.p_memsz == 0) continue;
        std::uintptr_t lo = info->dlpi_addr + ph.p_vaddr, hi = lo + ph.p_memsz;
        bool w = ph.p_flags & PF_W;
        if (!w || relro_hi <= lo || relro_lo >= hi) {
            spans.push_back({lo, hi, w});
            continue;
        }
        // Writable around the RELRO part, read-only in it: spans that do not overlap, so that
        // a sorted list finds the one an address is in. (An access across two of them goes to
        // the kernel, which answers the same.)
        if (lo < relro_lo) spans.push_back({lo, relro_lo, true});
        spans.push_back({std::max(lo, relro_lo), std::min(hi, relro_hi), false});
        if (relro_hi < hi) spans.push_back({relro_hi, hi, true});
    }
    return 0;
}

// The counts of images loaded and unloaded so far: the cached segments stand while they match.
int load_counts(dl_phdr_info* info, std::size_t size, void* data) {
    auto& counts = *static_cast<std::pair<unsigned long long, unsigned long long>*>(data);
    if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs) counts = {info->dlpi_adds, info->dlpi_subs};
    return 1;
}

// One list for every thread, sorted, so that a check costs the same however many images (one
// per instance of a program) are loaded.
bool in_image(std::uintptr_t lo, std::uintptr_t hi, bool write) {
    static std::mutex mutex;
    static Images images;
    std::pair<unsigned long long, unsigned long long> counts{0, 0};
    dl_iterate_phdr(load_counts, &counts);
    if (counts.first == 0) return false;  // no counts from this C library: never trust a cache
    std::lock_guard lock(mutex);
    if (counts.first != images.adds || counts.second != images.subs) {
        // Only loaded since: the new objects' segments are sorted and merged into the list, so
        // that starting an instance costs the same however many run. Anything unloaded: all anew.
        // (Should the loader ever list a new object earlier, the list keeps segments still mapped
        // and misses some, which the kernel then answers for.)
        const bool grown = counts.second == images.subs && counts.first > images.adds;
        if (!grown) images.spans.clear();
        const std::size_t kept = images.spans.size();
        Walk walk{grown ? images.objects : 0, 0, &images.spans};
        dl_iterate_phdr(add_image, &walk);
        auto by_start = [](const Span& a, const Span& b) { return a.lo < b.lo; };
        auto added = images.spans.begin() + std::ptrdiff_t(kept);
        std::sort(added, images.spans.end(), by_start);
        std::inplace_merge(images.spans.begin(), added, images.spans.end(), by_start);
        images.objects = walk.seen;
        images.adds = counts.first;
        images.subs = counts.second;
    }
    auto after = std::upper_bound(images.spans.begin(), images.spans.end(), lo,
                                  [](std::uintptr_t at, const Span& s) { return at < s.lo; });
    if (after == images.spans.begin()) return false;
    const Span& s = *(after - 1);
    return hi <= s.hi && (s.writable || !write);
}

// The calling thread's stack, from the frame of this call up to its top: its callers' locals.
bool in_stack(std::uintptr_t lo, std::uintptr_t hi) {
    thread_local Span stack = [] {
        Span s{0, 0, true};
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return s;
        void* addr = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &addr, &size) == 0) {
            s.lo = reinterpret_cast<std::uintptr_t>(addr);
            s.hi = s.lo + size;
        }
        pthread_attr_destroy(&attr);
        return s;
    }();
    auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // On another stack (a signal's, say) the thread's own says nothing.
    if (frame < stack.lo || frame >= stack.hi) return false;
    return lo >= frame && hi <= stack.hi;
}

// Whether [at, at + size) is known to be mapped for the access and may be touched directly: under
// ASan only where it is not poisoned, so that the check itself never trips a report.
bool known(std::uintptr_t at, std::size_t size, bool write) {
    if (size > UINTPTR_MAX - at) return false;
    std::uintptr_t end = at + size;
    if (!in_stack(at, end) && !in_image(at, end, write)) return false;
#ifdef WIN16_ASAN
    if (__asan_region_is_poisoned(reinterpret_cast<void*>(at), size)) return false;
#endif
    return true;
}

// The length of the NUL-terminated string at `at` when it lies whole in known memory within
// `limit` bytes; else -1 (not known: the kernel decides).
std::ptrdiff_t known_length(std::uintptr_t at, std::size_t limit) {
    // At most a page at a time, so that a short string costs a short check.
    for (std::size_t seen = 0; seen <= limit;) {
        std::size_t want = std::min<std::size_t>(4096 - (at + seen) % 4096, limit + 1 - seen);
        if (!known(at + seen, want, false)) return -1;
        auto* chunk = reinterpret_cast<const char*>(at + seen);
        if (const void* nul = std::memchr(chunk, '\0', want))
            return std::ptrdiff_t(seen + std::size_t(static_cast<const char*>(nul) - chunk));
        seen += want;
    }
    return -1;
}

// Selector 0 is the null pointer, whatever the offset.
bool null_selector(std::uint32_t far) { return (far >> 16) == 0; }

}  // namespace

bool readable(const void* p, std::size_t size) {
    auto at = reinterpret_cast<std::uintptr_t>(p);
    return at >= 0x10000 && (known(at, size, false) || probe(at, size));
}

bool writable(void* p, std::size_t size) {
    // Each page's first byte is written back as it was: only a page that takes a write passes.
    auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < 0x10000) return false;
    if (known(at, size, true)) return true;
    if (!probe(at, size)) return false;
    for (std::uintptr_t page = at; page < at + size; page = (page / 4096 + 1) * 4096) {
        char byte;
        if (copy_in(&byte, page, 1) != 1 || copy_out(page, &byte, 1) != 1) return false;
    }
    return true;
}

bool readable_string(const char* p, std::size_t limit) {
    auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < 0x10000) return false;
    if (known_length(at, limit) >= 0) return true;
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
    if constexpr (kRealFarPointers) {
        if (!known(far, size, false)) return copy_in(out, far, size) == size;
        std::memcpy(out, reinterpret_cast<const void*>(std::uintptr_t(far)), size);
        return true;
    }
    const std::byte* block = Selectors::get().resolve(far, size);
    if (!block) return false;
    std::memcpy(out, block, size);
    return true;
}

bool far_write(std::uint32_t far, const void* in, std::size_t size) {
    if (null_selector(far)) return false;
    if (size == 0) return true;
    if constexpr (kRealFarPointers) {
        if (known(far, size, true)) {
            std::memcpy(reinterpret_cast<void*>(std::uintptr_t(far)), in, size);
            return true;
        }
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
        if (std::ptrdiff_t n = known_length(far, limit); n >= 0) {
            out.assign(reinterpret_cast<const char*>(std::uintptr_t(far)), std::size_t(n));
            return true;
        }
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
